#include "services/rpc/events/GetOrCreateNamedFolderEvent.h"

namespace services::rpc::events {

GetOrCreateNamedFolderEvent::GetOrCreateNamedFolderEvent(double folderId, TokenPtr token, std::string type,
    bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable), m_folderId(folderId)
{
}

std::shared_ptr<platform::core::Event> GetOrCreateNamedFolderEvent::clone() const
{
    auto copy = std::make_shared<GetOrCreateNamedFolderEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
