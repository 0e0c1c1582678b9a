/*
 * Builds transaction events around a variant payload and copies them.
 */
#include "riaFramework/events/TransactionEvent.h"

namespace riaFramework::events {

TransactionEvent::TransactionEvent(std::string type, bool bubbles, bool cancelable, platform::core::Variant data)
    : Event(std::move(type), bubbles, cancelable)
    , data(std::move(data))
{
}

std::shared_ptr<platform::core::Event> TransactionEvent::clone() const
{
    // The payload goes through the constructor, so no field has to be set afterwards.
    return std::make_shared<TransactionEvent>(type(), bubbles(), cancelable(), data);
}

}  // namespace riaFramework::events
