#include "services/rpc/events/VersionEvent.h"

#include "platform/remoting/AsyncToken.h"

namespace services::rpc::events {

VersionEvent::VersionEvent(TokenPtr token, std::string type, bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable)
{
    if (tokent())
        m_result = tokent()->result();
}

std::shared_ptr<platform::core::Event> VersionEvent::clone() const
{
    auto copy = std::make_shared<VersionEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
