#include "services/rpc/events/RPCEvent.h"

namespace services::rpc::events {

RPCEvent::RPCEvent(TokenPtr token, std::string type, bool bubbles, bool cancelable, OperationTokenPtr operation)
    : Event(std::move(type), bubbles, cancelable), m_token(std::move(token)), m_operation(std::move(operation))
{
}

std::shared_ptr<RPCEvent> RPCEvent::make(TokenPtr token, std::string type, bool bubbles, bool cancelable,
    OperationTokenPtr operation)
{
    return std::make_shared<RPCEvent>(std::move(token), std::move(type), bubbles, cancelable, std::move(operation));
}

std::shared_ptr<platform::core::Event> RPCEvent::clone() const
{
    auto copy = std::make_shared<RPCEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string RPCEvent::toString() const
{
    return formatToString(classInfo().shortName(), std::string("token=") + (m_token ? "set" : "none"));
}

}  // namespace services::rpc::events
