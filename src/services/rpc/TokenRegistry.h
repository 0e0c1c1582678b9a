#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <map>
#include <memory>

namespace platform::remoting {
class AsyncToken;
}

namespace services::rpc {

// Lets a caller recognise the answers to its own calls: a call's token is filed with its owner and a
// value of the owner's; only that owner takes the value back. Carries entries over to re-sent calls.
class TokenRegistry {
    PLATFORM_CLASS_NAME("services.rpc::TokenRegistry")
public:
    using Token = std::shared_ptr<platform::remoting::AsyncToken>;

    static TokenRegistry& instance();

    // Files (or replaces) the token's entry; returns the token.
    Token cacheToken(const void* owner, const Token& token, platform::core::Variant value);
    bool tokenCached(const void* owner, const Token& token) const;
    // The value, removing the entry, when `owner` filed it; undefined otherwise.
    platform::core::Variant uncacheToken(const void* owner, const Token& token);
    // Moves the old token's entry to the new token; without one the new token ends up without one too.
    void swapTokens(const Token& oldToken, const Token& newToken);

private:
    struct Entry {
        platform::core::Variant value;
        const void* owner;
    };
    std::map<Token, Entry> m_tokens;
};

}  // namespace services::rpc
