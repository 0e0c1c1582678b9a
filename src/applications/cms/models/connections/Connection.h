#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace applications::cms::models::connections {

// The signed-in user's link to one outside service: the credentials the content server holds for the
// user there, the account's names, and whether the link can be used now. Texts the server did not
// send are none.
class Connection : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cms.models.connections::Connection", platform::core::EventDispatcher)
public:
    using Text = std::optional<std::string>;

    Connection() = default;
    ~Connection() override = default;

    // Fills the connection from the answer map of the social-delegation user info: active exactly when
    // an access token is present (even empty) and it has not expired. Active is set before the
    // secret, e-mail, names and account id.
    void load(const platform::core::Variant& answer);

    const Text& accessToken() const { return m_accessToken; }
    void setAccessToken(Text value) { m_accessToken = std::move(value); }
    int32_t hasExpired() const { return m_hasExpired; }
    void setHasExpired(int32_t value) { m_hasExpired = value; }
    const Text& accessTokenSecret() const { return m_accessTokenSecret; }
    void setAccessTokenSecret(Text value) { m_accessTokenSecret = std::move(value); }
    const Text& accountId() const { return m_accountId; }
    void setAccountId(Text value) { m_accountId = std::move(value); }
    bool active() const { return m_active; }
    // Every set marks the connection updated, then notifies "updated" and "active", changed or not.
    void setActive(bool value);
    bool updated() const { return m_updated; }
    // Notifies "updated" at every set.
    void setUpdated(bool value);
    const Text& email() const { return m_email; }
    void setEmail(Text value) { m_email = std::move(value); }
    const Text& nickname() const { return m_nickname; }
    void setNickname(Text value) { m_nickname = std::move(value); }
    const Text& username() const { return m_username; }
    void setUsername(Text value) { m_username = std::move(value); }

    // The service's name in the server's vocabulary.
    virtual std::string authType() const { return {}; }
    // The server path of the page that sets the link up.
    virtual std::string delegation() const { return {}; }
    // The service's display name.
    virtual std::string name() const { return {}; }
    // The service's single-sign-on page path, none when the provider has none.
    Text sso() const;

private:
    static Text textOf(const platform::core::Variant& value);

    Text m_accessToken;
    int32_t m_hasExpired = 0;
    Text m_accessTokenSecret;
    Text m_accountId;
    bool m_active = false;
    bool m_updated = false;
    Text m_email;
    Text m_nickname;
    Text m_username;
};

}  // namespace applications::cms::models::connections
