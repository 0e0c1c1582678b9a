#include "services/rpc/events/ContentItemStoredEvent.h"

namespace services::rpc::events {

ContentItemStoredEvent::ContentItemStoredEvent(
    std::shared_ptr<const models::ContentInfoObject> contentInfo, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable), m_contentInfo(std::move(contentInfo))
{
}

std::shared_ptr<platform::core::Event> ContentItemStoredEvent::clone() const
{
    auto copy = std::make_shared<ContentItemStoredEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
