#include "services/rpc/events/ContentItemObjectDataEvent.h"

namespace services::rpc::events {

ContentItemObjectDataEvent::ContentItemObjectDataEvent(platform::core::Variant data, TokenPtr token, std::string type,
    bool bubbles, bool cancelable, OperationTokenPtr operation)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable, std::move(operation)), m_data(std::move(data))
{
}

std::shared_ptr<platform::core::Event> ContentItemObjectDataEvent::clone() const
{
    return std::make_shared<ContentItemObjectDataEvent>(m_data, tokent(), type(), bubbles(), cancelable());
}

}  // namespace services::rpc::events
