/*
 * Carries an optional payload with an event and passes it on when the event is cloned.
 */
#include "riaFramework/events/BranchetEvent.h"

namespace riaFramework::events {

BranchetEvent::BranchetEvent(std::string type, bool bubbles, bool cancelable, platform::core::Variant data)
    : Event(std::move(type), bubbles, cancelable)
{
    // The parameter hides the member of the same name, hence this->.
    if (data.toBoolean())
        this->data = std::move(data);
}

std::shared_ptr<platform::core::Event> BranchetEvent::clone() const
{
    return std::make_shared<BranchetEvent>(type(), bubbles(), cancelable(), data);
}

}  // namespace riaFramework::events
