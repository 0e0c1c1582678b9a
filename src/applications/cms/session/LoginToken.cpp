#include "applications/cms/session/LoginToken.h"

#include "platform/codecs/MD5.h"

namespace applications::cms::session {

LoginToken::LoginToken(std::string username, std::string password, bool remember, bool isHashed)
    : m_isHashed(isHashed), m_remember(remember)
{
    m_username.setSilently(std::move(username));
    m_password.setSilently(std::move(password));
}

std::string LoginToken::digest(const std::string& password)
{
    return platform::codecs::MD5::hashText(password);
}

}  // namespace applications::cms::session
