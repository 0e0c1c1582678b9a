#include "platform/remoting/ErrorMessage.h"

#include "platform/remoting/AmfClassNames.h"

namespace platform::remoting {

using core::Variant;

Variant ErrorMessage::toVariant() const
{
    Variant object = Variant::typedObject(AmfClassNames::ERROR_MESSAGE);
    writeFields(object);
    object.set("faultCode", m_faultCode);
    object.set("faultString", m_faultString);
    object.set("faultDetail", m_faultDetail.empty() ? Variant(nullptr) : Variant(m_faultDetail));
    object.set("rootCause", m_rootCause);
    object.set("extendedData", m_extendedData);
    return object;
}

std::optional<ErrorMessage> ErrorMessage::fromVariant(const Variant& value)
{
    if (!value.isObject())
        return std::nullopt;
    ErrorMessage message{Unfilled{}};
    message.readFields(value);
    message.m_faultCode = textField(value, "faultCode");
    message.m_faultString = textField(value, "faultString");
    message.m_faultDetail = textField(value, "faultDetail");
    message.m_rootCause = value.has("rootCause") ? value.get("rootCause") : Variant(nullptr);
    message.m_extendedData = value.has("extendedData") ? value.get("extendedData") : Variant(nullptr);
    return message;
}

}  // namespace platform::remoting
