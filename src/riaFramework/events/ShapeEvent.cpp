/*
 * Builds shape events and makes partial copies of them.
 */
#include "riaFramework/events/ShapeEvent.h"

namespace riaFramework::events {

ShapeEvent::ShapeEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> ShapeEvent::clone() const
{
    auto copy = std::make_shared<ShapeEvent>(type(), bubbles(), cancelable());
    // Copies pointers only, so the original and the copy refer to the same view and model.
    copy->shapeView = shapeView;
    copy->shape = shape;
    return copy;
}

}  // namespace riaFramework::events
