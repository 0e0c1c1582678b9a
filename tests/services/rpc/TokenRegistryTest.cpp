#include "services/rpc/AbstractRPCManager.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/TokenRegistry.h"

#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/RemotingMessage.h"

#include <gtest/gtest.h>

using platform::core::Variant;
using platform::remoting::AsyncToken;
using services::rpc::TokenRegistry;

namespace {

std::shared_ptr<AsyncToken> makeToken()
{
    return std::make_shared<AsyncToken>(std::make_shared<platform::remoting::RemotingMessage>(), "");
}

class Manager : public services::rpc::AbstractRPCManager {
public:
    using AbstractRPCManager::AbstractRPCManager;
    using AbstractRPCManager::cacheToken;
    using AbstractRPCManager::rpcConnection;
    using AbstractRPCManager::tokenCached;
    using AbstractRPCManager::uncacheToken;
};

}  // namespace

TEST(TokenRegistry, OnlyTheOwnerTakesItsValueBack)
{
    auto& registry = TokenRegistry::instance();
    int owner = 0;
    int other = 0;
    auto token = makeToken();

    EXPECT_EQ(registry.cacheToken(&owner, token, "value"), token);
    EXPECT_TRUE(registry.tokenCached(&owner, token));
    EXPECT_FALSE(registry.tokenCached(&other, token));
    EXPECT_TRUE(registry.uncacheToken(&other, token).isUndefined());
    EXPECT_TRUE(registry.uncacheToken(&owner, makeToken()).isUndefined());
    EXPECT_EQ(registry.uncacheToken(&owner, token), Variant("value"));
    EXPECT_TRUE(registry.uncacheToken(&owner, token).isUndefined());

    // A second filing replaces the first, owner included.
    registry.cacheToken(&owner, token, "first");
    registry.cacheToken(&other, token, "second");
    EXPECT_FALSE(registry.tokenCached(&owner, token));
    EXPECT_EQ(registry.uncacheToken(&other, token), Variant("second"));
}

TEST(TokenRegistry, SwapTokensMovesTheEntry)
{
    auto& registry = TokenRegistry::instance();
    int owner = 0;
    auto oldToken = makeToken();
    auto newToken = makeToken();
    registry.cacheToken(&owner, oldToken, Variant::object({{"project", 4.0}}));

    registry.swapTokens(oldToken, newToken);
    EXPECT_FALSE(registry.tokenCached(&owner, oldToken));
    EXPECT_TRUE(registry.uncacheToken(&owner, oldToken).isUndefined());
    EXPECT_EQ(registry.uncacheToken(&owner, newToken).get("project"), Variant(4.0));

    // From a token without an entry: the new token ends up without one too.
    auto unfiled = makeToken();
    registry.cacheToken(&owner, newToken, "stale");
    registry.swapTokens(unfiled, newToken);
    EXPECT_FALSE(registry.tokenCached(&owner, newToken));
    EXPECT_FALSE(registry.tokenCached(&owner, unfiled));
}

TEST(TokenRegistry, ManagersFileWithThemselvesAsOwner)
{
    services::rpc::RPCConnection connection;
    Manager a(connection);
    Manager b(connection);
    auto token = makeToken();

    a.cacheToken(token, Variant::object());
    EXPECT_TRUE(a.tokenCached(token));
    EXPECT_FALSE(b.tokenCached(token));
    EXPECT_TRUE(b.uncacheToken(token).isUndefined());
    EXPECT_TRUE(a.uncacheToken(token).isObject());
    EXPECT_EQ(&a.rpcConnection(), &connection);
}
