/*
 * Creates and copies sequence events. Cloning goes through the same factory method that callers
 * use, and type, bubbling and cancelability are the complete state to copy because the class adds
 * no fields.
 */
#include "applications/cinefold/events/SMILManagerEvent.h"

namespace applications::cinefold::events {

SMILManagerEvent::SMILManagerEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<SMILManagerEvent> SMILManagerEvent::make(std::string type, bool bubbles, bool cancelable)
{
    return std::make_shared<SMILManagerEvent>(std::move(type), bubbles, cancelable);
}

std::shared_ptr<platform::core::Event> SMILManagerEvent::clone() const
{
    return make(type(), bubbles(), cancelable());
}

}  // namespace applications::cinefold::events
