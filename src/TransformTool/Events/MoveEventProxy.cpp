/*
 * Turns a bare point, a loosely typed descriptor or a real pointer event into the same kind of
 * sample, so gesture code needs only one input type. Each call makes a new sample, and fields the
 * source does not supply keep their defaults: NaN for numbers, false for keys. Rotation and scale
 * are not filled in here.
 */
#include "TransformTool/Events/MoveEventProxy.h"

#include "platform/display/PointerEvent.h"

namespace TransformTool::Events {

std::shared_ptr<MoveEventProxy> MoveEventProxy::createFromPoint(const platform::display::geom::Point& point)
{
    auto sample = std::make_shared<MoveEventProxy>();
    sample->stageX = point.x;
    sample->stageY = point.y;
    return sample;
}

std::shared_ptr<MoveEventProxy> MoveEventProxy::createFromDescriptor(const platform::core::Variant& descriptor)
{
    auto sample = std::make_shared<MoveEventProxy>();
    // A missing coordinate stays NaN rather than 0, so it must be tested with isnan; NaN compares
    // unequal even to itself.
    if (descriptor.has("stageX"))
        sample->stageX = descriptor.get("stageX").toNumber();
    if (descriptor.has("stageY"))
        sample->stageY = descriptor.get("stageY").toNumber();
    if (descriptor.has("shiftKey"))
        sample->shiftKey = descriptor.get("shiftKey").toBoolean();
    if (descriptor.has("ctrlKey"))
        sample->ctrlKey = descriptor.get("ctrlKey").toBoolean();
    if (descriptor.has("altKey"))
        sample->altKey = descriptor.get("altKey").toBoolean();
    return sample;
}

std::shared_ptr<MoveEventProxy> MoveEventProxy::createFromDescriptor(const platform::display::PointerEvent& event)
{
    auto sample = std::make_shared<MoveEventProxy>();
    sample->stageX = event.stageX();
    sample->stageY = event.stageY();
    sample->shiftKey = event.shiftKey();
    sample->ctrlKey = event.ctrlKey();
    sample->altKey = event.altKey();
    return sample;
}

}  // namespace TransformTool::Events
