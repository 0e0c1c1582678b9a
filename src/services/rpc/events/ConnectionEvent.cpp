#include "services/rpc/events/ConnectionEvent.h"

#include "platform/remoting/AsyncToken.h"

namespace services::rpc::events {

ConnectionEvent::ConnectionEvent(std::string type, TokenPtr token)
    : RPCEvent(std::move(token), std::move(type))
{
    if (tokent())
        m_result = tokent()->result();
}

std::shared_ptr<platform::core::Event> ConnectionEvent::clone() const
{
    auto copy = std::make_shared<ConnectionEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
