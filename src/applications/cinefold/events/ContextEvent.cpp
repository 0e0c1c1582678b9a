/*
 * Builds and copies a context event that is fixed as neither bubbling nor cancelable, so a clone
 * needs just the type, the data and the owner type.
 */
#include "applications/cinefold/events/ContextEvent.h"

namespace applications::cinefold::events {

ContextEvent::ContextEvent(std::string type, platform::core::Variant data, std::string ownerType)
    : Event(std::move(type), false, false), data(std::move(data)), ownerType(std::move(ownerType))
{
}

std::shared_ptr<platform::core::Event> ContextEvent::clone() const
{
    return std::make_shared<ContextEvent>(type(), data, ownerType);
}

}  // namespace applications::cinefold::events
