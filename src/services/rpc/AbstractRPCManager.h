#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "services/rpc/TokenRegistry.h"

namespace services::rpc {

class RPCConnection;

// The base of managers that call the server: holds the connection and files tokens in the token
// registry with the manager as owner.
class AbstractRPCManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("services.rpc::AbstractRPCManager", platform::core::EventDispatcher)
public:
    explicit AbstractRPCManager(RPCConnection& rpcConnection) : m_rpcConnection(&rpcConnection) {}

protected:
    using Token = TokenRegistry::Token;

    Token cacheToken(const Token& token, platform::core::Variant value)
    {
        return TokenRegistry::instance().cacheToken(this, token, std::move(value));
    }
    bool tokenCached(const Token& token) const { return TokenRegistry::instance().tokenCached(this, token); }
    platform::core::Variant uncacheToken(const Token& token) { return TokenRegistry::instance().uncacheToken(this, token); }

    RPCConnection& rpcConnection() const { return *m_rpcConnection; }

private:
    RPCConnection* m_rpcConnection;
};

}  // namespace services::rpc
