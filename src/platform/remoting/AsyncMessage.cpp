#include "platform/remoting/AsyncMessage.h"

#include "platform/remoting/AmfClassNames.h"

namespace platform::remoting {

using core::Variant;

void AsyncMessage::writeFields(Variant& object) const
{
    AbstractMessage::writeFields(object);
    object.set("correlationId", idValue(m_correlationId));
}

void AsyncMessage::readFields(const Variant& object)
{
    AbstractMessage::readFields(object);
    m_correlationId = textField(object, "correlationId");
}

Variant AsyncMessage::toVariant() const
{
    Variant object = Variant::typedObject(AmfClassNames::ASYNC_MESSAGE);
    writeFields(object);
    return object;
}

std::optional<AsyncMessage> AsyncMessage::fromVariant(const Variant& value)
{
    if (!value.isObject())
        return std::nullopt;
    AsyncMessage message{Unfilled{}};
    message.readFields(value);
    return message;
}

}  // namespace platform::remoting
