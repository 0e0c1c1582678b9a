#include "platform/remoting/Operation.h"

#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/RemotingMessage.h"

namespace platform::remoting {

using core::Variant;

Operation::Operation(RemoteObject& service, std::string name) : m_service(service), m_name(std::move(name)) {}

std::shared_ptr<AsyncToken> Operation::send()
{
    // A copy of the list, so that later changes of the caller's array do not reach the message.
    Variant body = Variant::array();
    if (m_arguments.isArray() || m_arguments.isList())
        body = Variant::array(m_arguments.asArray());
    auto message = std::make_shared<RemotingMessage>();
    message->setOperation(m_name);
    message->setDestination(m_service.destination());
    message->setBody(body);
    auto token = std::make_shared<AsyncToken>(message, messageText(*message, m_argumentsText));
    m_service.invoke(*this, token);
    return token;
}

std::string Operation::messageText(const RemotingMessage& message, const std::optional<std::string>& argumentsText)
{
    return "(RemotingMessage) operation=\"" + message.operation() + "\" destination=\"" + message.destination()
        + "\" arguments=" + (argumentsText ? *argumentsText : message.body().toDebugString());
}

}  // namespace platform::remoting
