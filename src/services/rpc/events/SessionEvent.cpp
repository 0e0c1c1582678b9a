#include "services/rpc/events/SessionEvent.h"

namespace services::rpc::events {

SessionEvent::SessionEvent(TokenPtr token, std::string type, bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> SessionEvent::clone() const
{
    auto copy = std::make_shared<SessionEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
