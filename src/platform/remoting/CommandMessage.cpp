#include "platform/remoting/CommandMessage.h"

#include "platform/remoting/AmfClassNames.h"

namespace platform::remoting {

using core::Variant;

Variant CommandMessage::toVariant() const
{
    Variant object = Variant::typedObject(AmfClassNames::COMMAND_MESSAGE);
    writeFields(object);
    object.set("operation", m_operation);
    return object;
}

std::optional<CommandMessage> CommandMessage::fromVariant(const Variant& value)
{
    if (!value.isObject())
        return std::nullopt;
    CommandMessage message{Unfilled{}};
    message.readFields(value);
    const Variant operation = value.get("operation");
    message.m_operation = operation.isNumber() ? operation.toUint() : UNKNOWN_OPERATION;
    return message;
}

}  // namespace platform::remoting
