#include "applications/cms/enums/SSOAuthTypes.h"
#include "applications/cms/models/connections/Connection.h"
#include "applications/cms/models/connections/FacebookConnection.h"
#include "applications/cms/models/connections/FtpConnection.h"
#include "applications/cms/models/connections/TwitterConnection.h"
#include "applications/cms/models/connections/VimeoConnection.h"
#include "applications/cms/models/connections/YoutubeConnection.h"

#include "applications/cms/support/TreeFixtures.h"
#include "services/rpc/RpcConnectionFixture.h"

#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/events/ConnectionEvent.h"

#include <gtest/gtest.h>

#include <memory>

using applications::cms::enums::SSOAuthTypes;
using namespace applications::cms::models::connections;
using platform::core::Variant;

TEST(Connection, LoadDecidesWhetherTheLinkIsActive)
{
    struct Case {
        const char* label;
        Variant answer;
        bool active;
        int32_t hasExpired;
    };
    const Case cases[] = {
        {"valid token", Variant::object({{"accessToken", "tok"}, {"hasExpired", 0}}), true, 0},
        {"expired token", Variant::object({{"accessToken", "tok"}, {"hasExpired", 1}}), false, 1},
        {"no token", Variant::object({{"hasExpired", 0}}), false, 0},
        {"null token", Variant::object({{"accessToken", nullptr}}), false, 0},
        {"no expiry", Variant::object({{"accessToken", "tok"}}), true, 0},
        {"empty token", Variant::object({{"accessToken", ""}, {"hasExpired", 0}}), true, 0},
        {"expiry not a number", Variant::object({{"accessToken", "tok"}, {"hasExpired", "soon"}}), true, 0},
        {"fraction cut", Variant::object({{"accessToken", "tok"}, {"hasExpired", 0.7}}), true, 0},
        {"boolean expiry", Variant::object({{"accessToken", "tok"}, {"hasExpired", true}}), false, 1},
        {"not a map", Variant(), false, 0},
    };
    for (const auto& c : cases) {
        YoutubeConnection connection;
        connection.load(c.answer);
        EXPECT_EQ(connection.active(), c.active) << c.label;
        EXPECT_EQ(connection.hasExpired(), c.hasExpired) << c.label;
        EXPECT_TRUE(connection.updated()) << c.label;
    }
}

TEST(Connection, LoadCopiesTheAccountAfterActive)
{
    FacebookConnection connection;
    connection.setEmail("old@example.com");
    std::vector<std::string> seen;
    auto listener = connection.addEventListener("propertyChange", [&](platform::core::PropertyChangeEvent& e) {
        seen.push_back(e.property() + ":" + e.oldValue().toString() + ">" + e.newValue().toString() + " email "
            + connection.email().value_or("none"));
    });

    connection.load(Variant::object({{"accessToken", "tok"}, {"hasExpired", 0}, {"accessTokenSecret", "sec"},
        {"email", "ann@example.com"}, {"userName", "ann"}, {"displayName", "Ann A."}, {"accountId", "acc-1"}}));
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "updated:false>true email old@example.com", "active:false>true email old@example.com"}));
    EXPECT_EQ(connection.accessToken(), "tok");
    EXPECT_EQ(connection.accessTokenSecret(), "sec");
    EXPECT_EQ(connection.email(), "ann@example.com");
    EXPECT_EQ(connection.username(), "ann");
    EXPECT_EQ(connection.nickname(), "Ann A.");
    EXPECT_EQ(connection.accountId(), "acc-1");

    // An unchanged state is announced again; missing texts become none.
    seen.clear();
    connection.load(Variant::object({{"accessToken", "tok2"}}));
    EXPECT_EQ(seen, (std::vector<std::string>{"updated:true>true email ann@example.com",
                        "active:true>true email ann@example.com"}));
    EXPECT_FALSE(connection.email().has_value());
    EXPECT_FALSE(connection.accessTokenSecret().has_value());
    connection.removeEventListener("propertyChange", listener);
}

TEST(Connection, MembersNameTheirServiceAndPages)
{
    struct Case {
        std::shared_ptr<Connection> connection;
        std::string authType, delegation, name;
        std::optional<std::string> sso;
    };
    const Case cases[] = {
        {std::make_shared<Connection>(), "", "", "", std::nullopt},
        {std::make_shared<FtpConnection>(), "FTP", "", "ftp", std::nullopt},
        {std::make_shared<FacebookConnection>(), "FACEBOOK", "/socialdelegation/facebook/connect/auth", "Facebook",
            "/socialdelegation/facebook/sso/auth"},
        {std::make_shared<YoutubeConnection>(), "YOUTUBE", "/socialdelegation/youtube/connect/auth", "YouTube",
            "/socialdelegation/hybrid/youtube/sso/auth"},
        {std::make_shared<VimeoConnection>(), "VIMEO", "socialdelegation/vimeo/init", "Vimeo",
            "/socialdelegation/vimeo/sso/auth"},
        {std::make_shared<TwitterConnection>(), "TWITTER", "/socialdelegation/twitter/connect/auth", "Twitter",
            "/socialdelegation/twitter/sso/auth"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.connection->authType(), c.authType);
        EXPECT_EQ(c.connection->delegation(), c.delegation) << c.authType;
        EXPECT_EQ(c.connection->name(), c.name) << c.authType;
        EXPECT_EQ(c.connection->sso(), c.sso) << c.authType;
        EXPECT_FALSE(c.connection->active());
        EXPECT_FALSE(c.connection->updated());
    }
}

TEST(SSOAuthTypes, TableOfProviderPagesIsReplaceable)
{
    EXPECT_EQ(SSOAuthTypes::ssoURL().size(), 6u);
    EXPECT_EQ(SSOAuthTypes::ssoURLFor(SSOAuthTypes::GOOGLE), "/socialdelegation/openid/gmail/sso/auth");
    EXPECT_EQ(SSOAuthTypes::ssoURLFor(SSOAuthTypes::YAHOO), "/socialdelegation/openid/yahoo/sso/auth");
    EXPECT_FALSE(SSOAuthTypes::ssoURLFor("FTP"));

    SSOAuthTypes::setSsoURL({{"FACEBOOK", "/fb"}});
    EXPECT_EQ(FacebookConnection().sso(), "/fb");
    EXPECT_FALSE(TwitterConnection().sso());
    SSOAuthTypes::setSsoURL(SSOAuthTypes::defaultSsoURL());
    EXPECT_EQ(TwitterConnection().sso(), "/socialdelegation/twitter/sso/auth");
}

// The server's answer to the user-info call, over the loopback AMF endpoint, fills the connection.
class ConnectionLoopback : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        services::rpc::RPCResultDispatch::install();
        open();
    }
};

TEST_F(ConnectionLoopback, AnswerOfTheUserInfoCallFillsTheConnection)
{
    YoutubeConnection youtube;
    endpoint().enqueue("getSocialDelegationUserInfo",
        test::AmfAnswer::result(Variant::object({{"accessToken", "ya29"}, {"hasExpired", false},
            {"userName", "ann"}, {"displayName", "Ann"}, {"email", "ann@example.com"}, {"accountId", "UC1"}})));
    endpoint().enqueue("getSocialDelegationUserInfo",
        test::AmfAnswer::result(Variant::object({{"accessToken", nullptr}, {"hasExpired", 1}})));
    int answers = 0;
    auto listener = connection().addEventListener(services::rpc::events::ConnectionEvent::CONNECTION_DATA_RECEIVED,
        [&](services::rpc::events::ConnectionEvent& e) {
            youtube.load(e.result());
            ++answers;
        });

    connection().getSocialDelegationUserInfo(5, youtube.authType());
    runUntil([&] { return answers == 1; });
    EXPECT_TRUE(youtube.active());
    EXPECT_EQ(youtube.accountId(), "UC1");
    auto sent = endpoint().call(0);
    EXPECT_EQ(sent.operation, "getSocialDelegationUserInfo");
    EXPECT_EQ(sent.arguments.at(1).asString(), "YOUTUBE");

    // After the credentials are gone the server holds no token: the link turns inactive.
    connection().getSocialDelegationUserInfo(5, youtube.authType());
    runUntil([&] { return answers == 2; });
    EXPECT_FALSE(youtube.active());
    EXPECT_FALSE(youtube.accessToken().has_value());
    connection().removeEventListener(services::rpc::events::ConnectionEvent::CONNECTION_DATA_RECEIVED, listener);
}
