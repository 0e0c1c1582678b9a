#pragma once

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace applications::cms::session {

// The credentials of one sign-in attempt between the login form and the session manager. A change of
// `username` or `password` is announced as "propertyChange" so that a form can bind to it.
class LoginToken : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cms.session::LoginToken", platform::core::EventDispatcher)
public:
    explicit LoginToken(std::string username = {}, std::string password = {}, bool remember = true,
        bool isHashed = false);
    ~LoginToken() override = default;

    const std::string& username() const { return m_username; }
    void setUsername(std::string value) { m_username.set(std::move(value)); }
    // The typed password, or its MD5 digest when isHashed is set.
    const std::string& password() const { return m_password; }
    void setPassword(std::string value) { m_password.set(std::move(value)); }
    bool isHashed() const { return m_isHashed; }
    void setIsHashed(bool value) { m_isHashed = value; }
    bool remember() const { return m_remember; }
    void setRemember(bool value) { m_remember = value; }

    // The MD5 digest of a password as 32 lower-case hexadecimal digits (of its UTF-8 bytes).
    static std::string digest(const std::string& password);

private:
    platform::core::Bindable<std::string> m_username{*this, "username"};
    platform::core::Bindable<std::string> m_password{*this, "password"};
    bool m_isHashed = false;
    bool m_remember = true;
};

using LoginTokenPtr = std::shared_ptr<LoginToken>;

}  // namespace applications::cms::session
