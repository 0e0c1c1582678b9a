#include "platform/remoting/AbstractMessage.h"

#include "platform/runtime/UID.h"

namespace platform::remoting {

using core::Variant;

AbstractMessage::AbstractMessage() : m_messageId(runtime::UID::create()) {}

Variant AbstractMessage::idValue(const std::string& id)
{
    return id.empty() ? Variant(nullptr) : Variant(id);
}

std::string AbstractMessage::textField(const Variant& object, std::string_view name)
{
    const Variant value = object.get(name);
    return value.isString() ? value.asString() : std::string();
}

double AbstractMessage::numberField(const Variant& object, std::string_view name)
{
    const Variant value = object.get(name);
    return value.isNumber() ? value.asNumber() : 0;
}

void AbstractMessage::writeFields(Variant& object) const
{
    object.set("body", m_body);
    object.set("clientId", idValue(m_clientId));
    object.set("destination", m_destination);
    object.set("headers", m_headers);
    object.set("messageId", idValue(m_messageId));
    object.set("timestamp", m_timestamp);
    object.set("timeToLive", m_timeToLive);
}

void AbstractMessage::readFields(const Variant& object)
{
    m_body = object.has("body") ? object.get("body") : Variant(nullptr);
    m_clientId = textField(object, "clientId");
    m_destination = textField(object, "destination");
    const Variant headers = object.get("headers");
    m_headers = headers.isObject() ? headers : Variant::object();
    m_messageId = textField(object, "messageId");
    m_timestamp = numberField(object, "timestamp");
    m_timeToLive = numberField(object, "timeToLive");
}

}  // namespace platform::remoting
