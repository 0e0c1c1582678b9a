#include "applications/cms/models/connections/Connection.h"

#include "applications/cms/enums/SSOAuthTypes.h"

#include "platform/core/PropertyChangeEvent.h"

namespace applications::cms::models::connections {

using platform::core::PropertyChangeEvent;
using platform::core::Variant;

Connection::Text Connection::textOf(const Variant& value)
{
    if (value.isNullOrUndefined())
        return std::nullopt;
    return value.toString();
}

void Connection::load(const Variant& answer)
{
    m_accessToken = textOf(answer.get("accessToken"));
    // Missing values and values that are no number give 0; fractions are cut.
    m_hasExpired = answer.get("hasExpired").toInt();
    setActive(m_accessToken.has_value() && m_hasExpired == 0);
    m_accessTokenSecret = textOf(answer.get("accessTokenSecret"));
    m_email = textOf(answer.get("email"));
    m_username = textOf(answer.get("userName"));
    m_nickname = textOf(answer.get("displayName"));
    m_accountId = textOf(answer.get("accountId"));
}

void Connection::setActive(bool value)
{
    bool old = m_active;
    m_active = value;
    setUpdated(true);
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "active", Variant(old), Variant(value)));
}

void Connection::setUpdated(bool value)
{
    bool old = m_updated;
    m_updated = value;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "updated", Variant(old), Variant(value)));
}

Connection::Text Connection::sso() const
{
    return enums::SSOAuthTypes::ssoURLFor(authType());
}

}  // namespace applications::cms::models::connections
