/*
 * Builds gesture steps, packs modifier keys into bits and duplicates steps.
 */
#include "TransformTool/Events/TransformEvent.h"

namespace TransformTool::Events {

TransformEvent::TransformEvent(std::string type, ControlPointPtr source)
    : Event(std::move(type)), sourceControl(std::move(source))
{
}

int32_t TransformEvent::flagsOf(const MoveEventProxy& sample)
{
    // Each key has its own bit, so combinations stay distinct: shift with alt gives 1 + 256 = 257.
    return (sample.shiftKey ? SHIFT_FLAG : 0) | (sample.ctrlKey ? CTRL_FLAG : 0) | (sample.altKey ? ALT_FLAG : 0);
}

std::shared_ptr<platform::core::Event> TransformEvent::clone() const
{
    return copy();
}

// Returns the concrete type, which spares callers a cast; the sample pointer is shared, not
// duplicated.
std::shared_ptr<TransformEvent> TransformEvent::copy() const
{
    auto out = std::make_shared<TransformEvent>(type(), sourceControl);
    out->dX = dX;
    out->dY = dY;
    out->x = x;
    out->y = y;
    out->controlFlags = controlFlags;
    out->moveEventProxy = moveEventProxy;
    return out;
}

}  // namespace TransformTool::Events
