#include "platform/remoting/RemotingMessage.h"

#include "platform/remoting/AmfClassNames.h"

namespace platform::remoting {

using core::Variant;

Variant RemotingMessage::toVariant() const
{
    Variant object = Variant::typedObject(AmfClassNames::REMOTING_MESSAGE);
    writeFields(object);
    object.set("operation", m_operation);
    object.set("source", m_source.empty() ? Variant(nullptr) : Variant(m_source));
    return object;
}

std::optional<RemotingMessage> RemotingMessage::fromVariant(const Variant& value)
{
    if (!value.isObject())
        return std::nullopt;
    RemotingMessage message{Unfilled{}};
    message.readFields(value);
    message.m_operation = textField(value, "operation");
    message.m_source = textField(value, "source");
    return message;
}

}  // namespace platform::remoting
