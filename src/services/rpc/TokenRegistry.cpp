#include "services/rpc/TokenRegistry.h"

namespace services::rpc {

TokenRegistry& TokenRegistry::instance()
{
    static TokenRegistry registry;
    return registry;
}

TokenRegistry::Token TokenRegistry::cacheToken(const void* owner, const Token& token, platform::core::Variant value)
{
    m_tokens[token] = Entry{std::move(value), owner};
    return token;
}

bool TokenRegistry::tokenCached(const void* owner, const Token& token) const
{
    auto found = m_tokens.find(token);
    return found != m_tokens.end() && found->second.owner == owner;
}

platform::core::Variant TokenRegistry::uncacheToken(const void* owner, const Token& token)
{
    auto found = m_tokens.find(token);
    if (found == m_tokens.end() || found->second.owner != owner)
        return {};
    platform::core::Variant value = std::move(found->second.value);
    m_tokens.erase(found);
    return value;
}

void TokenRegistry::swapTokens(const Token& oldToken, const Token& newToken)
{
    auto found = m_tokens.find(oldToken);
    if (found == m_tokens.end()) {
        m_tokens.erase(newToken);
        return;
    }
    Entry entry = std::move(found->second);
    m_tokens.erase(found);
    m_tokens[newToken] = std::move(entry);
}

}  // namespace services::rpc
