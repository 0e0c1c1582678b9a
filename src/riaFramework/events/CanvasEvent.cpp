/*
 * Creates canvas events and copies them, sharing the shape views but cloning the pointer event.
 */
#include "riaFramework/events/CanvasEvent.h"

#include "platform/display/PointerEvent.h"

namespace riaFramework::events {

CanvasEvent::CanvasEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> CanvasEvent::clone() const
{
    auto copy = std::make_shared<CanvasEvent>(type(), bubbles(), cancelable());
    copy->shapeView = shapeView;
    copy->oldShapeView = oldShapeView;
    // The pointer event is optional, so it is cloned only when present; the cast restores its
    // concrete type.
    if (relatedMouseEvent)
        copy->relatedMouseEvent = std::static_pointer_cast<platform::display::PointerEvent>(relatedMouseEvent->clone());
    return copy;
}

}  // namespace riaFramework::events
