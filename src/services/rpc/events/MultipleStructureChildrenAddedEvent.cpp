#include "services/rpc/events/MultipleStructureChildrenAddedEvent.h"

namespace services::rpc::events {

MultipleStructureChildrenAddedEvent::MultipleStructureChildrenAddedEvent(
    platform::core::Variant listWithContentItems, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable),
      m_listWithContentItems(std::move(listWithContentItems))
{
}

std::shared_ptr<platform::core::Event> MultipleStructureChildrenAddedEvent::clone() const
{
    auto copy = std::make_shared<MultipleStructureChildrenAddedEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
