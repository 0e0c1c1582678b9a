#include "platform/remoting/FaultEvent.h"

#include "platform/remoting/RemotingMessage.h"

namespace platform::remoting {

FaultEvent::FaultEvent(std::string type, std::shared_ptr<AsyncToken> token, Fault fault,
    std::shared_ptr<const RemotingMessage> message)
    : Event(std::move(type)), m_token(std::move(token)), m_fault(std::move(fault)), m_message(std::move(message))
{
}

std::shared_ptr<core::Event> FaultEvent::clone() const
{
    auto copy = std::make_shared<FaultEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string FaultEvent::toString() const
{
    return formatToString(classInfo().shortName(), "fault=" + m_fault.toString());
}

}  // namespace platform::remoting
