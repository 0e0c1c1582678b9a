#include "services/rpc/events/ListChildrenOfContentItemEvent.h"

namespace services::rpc::events {

ListChildrenOfContentItemEvent::ListChildrenOfContentItemEvent(
    platform::core::Variant contentItems, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable), m_contentItems(std::move(contentItems))
{
}

std::shared_ptr<platform::core::Event> ListChildrenOfContentItemEvent::clone() const
{
    auto copy = std::make_shared<ListChildrenOfContentItemEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
