#include "services/rpc/events/PermissionInfoEvent.h"

namespace services::rpc::events {

PermissionInfoEvent::PermissionInfoEvent(bool flag, TokenPtr token, std::string type, bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable), m_flag(flag)
{
}

std::shared_ptr<platform::core::Event> PermissionInfoEvent::clone() const
{
    auto copy = std::make_shared<PermissionInfoEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
