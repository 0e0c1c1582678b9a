#include "services/rpc/events/ContentItemUpdateEvent.h"

namespace services::rpc::events {

ContentItemUpdateEvent::ContentItemUpdateEvent(platform::core::Variant contentItemIds, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable), m_contentItemIds(std::move(contentItemIds))
{
}

std::shared_ptr<platform::core::Event> ContentItemUpdateEvent::clone() const
{
    auto copy = std::make_shared<ContentItemUpdateEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
