#include "services/rpc/events/RPCFileUploadEvent.h"

namespace services::rpc::events {

RPCFileUploadEvent::RPCFileUploadEvent(TokenPtr token, std::string type, bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> RPCFileUploadEvent::clone() const
{
    auto copy = std::make_shared<RPCFileUploadEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
