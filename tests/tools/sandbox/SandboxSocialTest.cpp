/*
 * Walks the account linking flow against the sandbox's content port and reads the outcome over the
 * RPC connection. SetUp signs in, opens the connection and takes the session key and user id from
 * the application context. A test trades that key for a session cookie through the resume entry,
 * calls the link page with the cookie, and asks for the link state again. The second test tries
 * the resume entry with wrong keys and foreign pages.
 */
#include "SandboxFixture.h"

#include "applications/cms/models/connections/YoutubeConnection.h"
#include "platform/core/Text.h"
#include "services/rpc/events/ConnectionEvent.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/FlexApplicationContext.h"

namespace {

using platform::core::encodeURIComponent;
using platform::core::Variant;
using namespace services::rpc::events;

// The link road as the application's web view walks it: the resume-session entry with the user's key,
// the service's link page in that session, and the link state the application then reads.
class SandboxSocialTest : public sandboxtest::SandboxFixture {
protected:
    void SetUp() override
    {
        SandboxFixture::SetUp();
        // Signing in precedes the connection, and the context call precedes reading the key. A
        // failed assertion in SetUp keeps the test body from running.
        ASSERT_NE(signIn("demo", "demo").find("<success>true</success>"), std::string::npos);
        openConnection();
        auto context = answer<RPCEvent>(RPCEvent::APPLICATION_CONTEXT, [&] { connection().getApplicationContext(); });
        ASSERT_TRUE(context);
        key = connection().applicationContext()->resumeSessionKey();
        userId = connection().applicationContext()->userId();
        ASSERT_FALSE(key.empty());
    }

    // The page is a full address, so it is encoded to stay one parameter. The client does not
    // follow redirects by default, which lets the tests see the 302 itself.
    httplib::Result enter(const std::string& sessionKey, const std::string& page)
    {
        httplib::Client browser("127.0.0.1", sandbox->contentPort());
        return browser.Get(("/cinefold/jsp/resumeSession.jsp?method=resumeSessionWithURL&sessionKey=" + encodeURIComponent(sessionKey)
            + "&instanceName=default&requestedURL=" + encodeURIComponent(page))
                               .c_str());
    }
    // When no event arrives the caller gets an empty Variant.
    Variant linkState(const std::string& authType)
    {
        auto social = answer<ConnectionEvent>(ConnectionEvent::CONNECTION_DATA_RECEIVED,
            [&] { connection().getSocialDelegationUserInfo(userId, authType); });
        return social ? social->result() : Variant();
    }

    std::string key;
    double userId = 0;
};

TEST_F(SandboxSocialTest, TheLinkPageInTheResumedSessionLinksTheServiceAndAsksToClose)
{
    // A new connection starts inactive, so a later active state must come from the loaded data.
    EXPECT_FALSE(applications::cms::models::connections::YoutubeConnection().active());
    const std::string page = sandbox->contentUrl() + "/socialdelegation/youtube/connect/auth";
    auto entered = enter(key, page);
    ASSERT_TRUE(entered);
    ASSERT_EQ(entered->status, 302);
    EXPECT_EQ(entered->get_header_value("Location"), page);
    const std::string cookie = entered->get_header_value("Set-Cookie");
    ASSERT_NE(cookie.find(sandbox::SandboxServer::SESSION_COOKIE + "="), std::string::npos);

    httplib::Client browser("127.0.0.1", sandbox->contentPort());
    // Without the resumed session the page links nothing.
    auto anonymous = browser.Get("/socialdelegation/youtube/connect/auth");
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(anonymous->status, 403);
    EXPECT_EQ(linkState("YOUTUBE").get("accessToken").toString(), "");

    // Set-Cookie may carry attributes after the first ";", but a Cookie header takes only the
    // pair: "name=abc; Path=/" is sent as "name=abc".
    auto linked = browser.Get("/socialdelegation/youtube/connect/auth", {{"Cookie", cookie.substr(0, cookie.find(';'))}});
    ASSERT_TRUE(linked);
    ASSERT_EQ(linked->status, 302);
    EXPECT_NE(linked->get_header_value("Location").find("close_window=true"), std::string::npos);
    auto done = browser.Get(linked->get_header_value("Location").c_str());
    ASSERT_TRUE(done);
    EXPECT_EQ(done->status, 200);

    // From then on the link reads active; the other services stay unlinked.
    applications::cms::models::connections::YoutubeConnection youtube;
    youtube.load(linkState("YOUTUBE"));
    EXPECT_TRUE(youtube.active());
    // The same class reads the other service's state here; only the requested type differs.
    applications::cms::models::connections::YoutubeConnection twitter;
    twitter.load(linkState("TWITTER"));
    EXPECT_FALSE(twitter.active());
}

TEST_F(SandboxSocialTest, TheResumeEntryWantsTheUsersKeyAndAPageOfItsOwnHost)
{
    const std::string page = sandbox->contentUrl() + "/socialdelegation/vimeo/init";
    struct Case {
        std::string key, page;
        int status;
    };
    // A wrong or empty key gives 403, a page elsewhere 400. The address with ".elsewhere.example/"
    // appended begins with the sandbox's own address, so a bare prefix comparison would accept it.
    // A path without a host is refused too.
    for (const auto& c : std::vector<Case>{{"not-the-key", page, 403}, {"", page, 403},
             {key, "http://elsewhere.example/socialdelegation/vimeo/init", 400},
             {key, sandbox->contentUrl() + ".elsewhere.example/", 400}, {key, "/socialdelegation/vimeo/init", 400},
             {key, page, 302}}) {
        auto reply = enter(c.key, c.page);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << c.key << " " << c.page;
        // A session cookie may come only with the accepted request.
        EXPECT_EQ(reply->has_header("Set-Cookie"), c.status == 302) << c.page;
    }
}

}  // namespace
