#include "services/rpc/events/MultipleContentItemsStoredEvent.h"

namespace services::rpc::events {

MultipleContentItemsStoredEvent::MultipleContentItemsStoredEvent(
    ContentInfoList listWithContentItemInfo, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable),
      m_listWithContentItemInfo(std::move(listWithContentItemInfo))
{
}

std::shared_ptr<platform::core::Event> MultipleContentItemsStoredEvent::clone() const
{
    auto copy = std::make_shared<MultipleContentItemsStoredEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
