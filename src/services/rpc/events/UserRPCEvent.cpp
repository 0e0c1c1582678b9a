#include "services/rpc/events/UserRPCEvent.h"

namespace services::rpc::events {

UserRPCEvent::UserRPCEvent(TokenPtr token, std::string type, bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> UserRPCEvent::clone() const
{
    auto copy = std::make_shared<UserRPCEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
