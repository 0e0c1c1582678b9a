#include "services/rpc/events/ContentItemDeleteEvent.h"

namespace services::rpc::events {

ContentItemDeleteEvent::ContentItemDeleteEvent(bool isDeleted, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable), m_isDeleted(isDeleted)
{
}

std::shared_ptr<platform::core::Event> ContentItemDeleteEvent::clone() const
{
    auto copy = std::make_shared<ContentItemDeleteEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
