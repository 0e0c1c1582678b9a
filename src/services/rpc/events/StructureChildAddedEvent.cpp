#include "services/rpc/events/StructureChildAddedEvent.h"

namespace services::rpc::events {

StructureChildAddedEvent::StructureChildAddedEvent(double contentItemId, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable), m_contentItemId(contentItemId)
{
}

std::shared_ptr<platform::core::Event> StructureChildAddedEvent::clone() const
{
    auto copy = std::make_shared<StructureChildAddedEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
