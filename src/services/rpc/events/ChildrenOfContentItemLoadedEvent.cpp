#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"

namespace services::rpc::events {

ChildrenOfContentItemLoadedEvent::ChildrenOfContentItemLoadedEvent(
    platform::core::Variant::Array children, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable), m_children(std::move(children))
{
}

std::shared_ptr<platform::core::Event> ChildrenOfContentItemLoadedEvent::clone() const
{
    auto copy = std::make_shared<ChildrenOfContentItemLoadedEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
