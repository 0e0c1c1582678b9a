#include "platform/remoting/AcknowledgeMessage.h"

#include "platform/remoting/AmfClassNames.h"

namespace platform::remoting {

using core::Variant;

Variant AcknowledgeMessage::toVariant() const
{
    Variant object = Variant::typedObject(AmfClassNames::ACKNOWLEDGE_MESSAGE);
    writeFields(object);
    return object;
}

std::optional<AcknowledgeMessage> AcknowledgeMessage::fromVariant(const Variant& value)
{
    if (!value.isObject())
        return std::nullopt;
    AcknowledgeMessage message{Unfilled{}};
    message.readFields(value);
    return message;
}

}  // namespace platform::remoting
