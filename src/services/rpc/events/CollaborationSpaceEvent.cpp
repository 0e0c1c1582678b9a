#include "services/rpc/events/CollaborationSpaceEvent.h"

namespace services::rpc::events {

CollaborationSpaceEvent::CollaborationSpaceEvent(std::string type, double id, TokenPtr token)
    : RPCEvent(std::move(token), std::move(type)), m_id(id)
{
}

std::shared_ptr<platform::core::Event> CollaborationSpaceEvent::clone() const
{
    auto copy = std::make_shared<CollaborationSpaceEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
