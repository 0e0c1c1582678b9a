/*
 * Builds the event for a drawing mode change and copies it; a mode that was never set stays unset
 * in the copy.
 */
#include "riaFramework/events/DrawEvent.h"

namespace riaFramework::events {

DrawEvent::DrawEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> DrawEvent::clone() const
{
    auto copy = std::make_shared<DrawEvent>(type(), bubbles(), cancelable());
    copy->drawingMode = drawingMode;
    return copy;
}

}  // namespace riaFramework::events
