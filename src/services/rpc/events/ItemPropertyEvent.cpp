#include "services/rpc/events/ItemPropertyEvent.h"

namespace services::rpc::events {

ItemPropertyEvent::ItemPropertyEvent(std::optional<std::string> propertyValue, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable), m_propertyValue(std::move(propertyValue))
{
}

std::shared_ptr<platform::core::Event> ItemPropertyEvent::clone() const
{
    auto copy = std::make_shared<ItemPropertyEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
