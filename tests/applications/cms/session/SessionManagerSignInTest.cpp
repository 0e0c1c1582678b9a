#include "applications/cms/session/SessionManagerFixture.h"

#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/RemoteObject.h"

namespace sessiontest {
namespace {

using SessionManagerSignIn = SessionManagerFixture;

TEST_F(SessionManagerSignIn, SignsInThroughBothRequestsOpensTheChannelAndFetchesTheContext)
{
    makeManager();
    manager->showLoginForm("", true);

    // The first sign-in form: editable name, no description, registration and Cancel offered.
    ASSERT_TRUE(formShown());
    EXPECT_FALSE(root->factory->popups->lastModal);
    EXPECT_TRUE(form().allowUsername);
    EXPECT_TRUE(form().canRegister);
    EXPECT_TRUE(form().allowCancelation());
    EXPECT_EQ(form().type(), "none");
    EXPECT_EQ(description(), "<none>");

    form().submit(USER, PASSWORD);
    EXPECT_FALSE(form().formComponent()->enabled());
    EXPECT_EQ(description(), "*SessionFault_Contacting*");
    runUntil([&] { return resumed == 1 && connection().applicationContext() != nullptr; });

    auto requests = pages().loginRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/login?marketplaceId=7");
    const auto& authenticate = requests[1];
    EXPECT_EQ(authenticate.method, "GET");
    EXPECT_EQ(authenticate.queryValue("marketplaceId"), "7");
    EXPECT_EQ(authenticate.queryValue("userName"), USER);
    EXPECT_EQ(authenticate.queryValue("action"), "authenticate");
    EXPECT_EQ(authenticate.queryValue("inlineLogin"), "true");
    EXPECT_EQ(authenticate.queryValue("directLogonKey"), platform::codecs::MD5::hashText(PASSWORD));
    EXPECT_FALSE(authenticate.queryValue("password").has_value());
    EXPECT_EQ(authenticate.queryValue("instanceName"), "lumacut_camera_app");

    EXPECT_TRUE(connection().connected());
    EXPECT_EQ(endpoint().connectCount(), 1u);
    EXPECT_EQ(callsOf("getApplicationContext"), 1u);
    EXPECT_EQ(connection().applicationContext()->userName(), USER);
    EXPECT_EQ(root->events, (std::vector<std::string>{"loggedIn"}));
    EXPECT_TRUE(services::rpc::RPCKeepAlive::getInstance().running());
    EXPECT_FALSE(formShown());

    EXPECT_EQ(stored(SessionManager::USERNAME_KEY), USER);
    EXPECT_EQ(stored(SessionManager::PASSWORD_KEY), platform::codecs::MD5::hashText(PASSWORD));
    expectNoSecretsLeaked();
}

TEST_F(SessionManagerSignIn, PlainPasswordGoesAsPasswordKey)
{
    makeManager();
    manager->showLoginForm("", true, false);
    form().submit(USER, PASSWORD);
    runUntil([&] { return resumed == 1; });

    auto authenticate = pages().authenticateRequests();
    ASSERT_EQ(authenticate.size(), 1u);
    EXPECT_EQ(authenticate[0].queryValue("password"), PASSWORD);
    EXPECT_FALSE(authenticate[0].queryValue("directLogonKey").has_value());
    expectNoSecretsLeaked();
}

// Refused and failed attempts leave the stored record as it was and put the form back for a new try.
struct FailedAttempt {
    const char* name;
    ContentServerPages::LoginAnswer answer;
    const char* typed;
    bool dropMarketplaceRequest;
    const char* description;
};

void PrintTo(const FailedAttempt& attempt, std::ostream* out)
{
    *out << attempt.name;
}

class SessionManagerFailedSignIn : public SessionManagerFixture, public testing::WithParamInterface<FailedAttempt> {};

TEST_P(SessionManagerFailedSignIn, KeepsTheRecordAndOffersANewAttempt)
{
    const auto& attempt = GetParam();
    store->setItem(SessionManager::AUTH_RECORD, SessionManager::USERNAME_KEY, "bob");
    store->setItem(SessionManager::AUTH_RECORD, SessionManager::PASSWORD_KEY, "0123456789abcdef0123456789abcdef");
    pages().setLoginAnswer(attempt.answer);
    pages().setDropMarketplaceRequest(attempt.dropMarketplaceRequest);
    makeManager();
    manager->showLoginForm("", true);

    form().submit(USER, attempt.typed);
    runUntil([&] { return form().formComponent()->enabled(); });
    settle(100);

    EXPECT_EQ(description(), attempt.description);
    EXPECT_EQ(form().type(), "error");
    EXPECT_TRUE(form().allowConfirmation());
    EXPECT_TRUE(formShown());
    EXPECT_EQ(stored(SessionManager::USERNAME_KEY), "bob");
    EXPECT_EQ(stored(SessionManager::PASSWORD_KEY), "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(root->events.empty());
    EXPECT_EQ(endpoint().connectCount(), 0u);
    EXPECT_EQ(resumed, 0);
    expectNoSecretsLeaked();

    // The next attempt goes through once the server accepts.
    pages().setLoginAnswer(ContentServerPages::LoginAnswer::CHECK_ACCOUNTS);
    pages().setDropMarketplaceRequest(false);
    form().submit(USER, PASSWORD);
    runUntil([&] { return resumed == 1; });
    EXPECT_EQ(stored(SessionManager::USERNAME_KEY), USER);
}

INSTANTIATE_TEST_SUITE_P(Answers, SessionManagerFailedSignIn,
    testing::Values(
        FailedAttempt{"Refused", ContentServerPages::LoginAnswer::REFUSE, "s3cret!", false, "*LoginWindowTryAgain*"},
        FailedAttempt{"WrongPassword", ContentServerPages::LoginAnswer::CHECK_ACCOUNTS, "wrong", false,
            "*LoginWindowTryAgain*"},
        FailedAttempt{"NotXml", ContentServerPages::LoginAnswer::NOT_XML, "s3cret!", false, "*LoginWindowTryAgain*"},
        FailedAttempt{"AuthenticateDropped", ContentServerPages::LoginAnswer::DROP_CONNECTION, "s3cret!", false,
            "*LoginWindowIOError*"},
        FailedAttempt{"MarketplaceDropped", ContentServerPages::LoginAnswer::ACCEPT, "s3cret!", true,
            "*LoginWindowIOError*"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionManagerSignIn, AnswerTestNeedsExactlyOneSuccessOfTrue)
{
    struct Case {
        std::string body;
        bool success;
    };
    const std::vector<Case> cases{
        {"<r><success>true</success><success>true</success></r>", false},
        {"<r><success>false</success></r>", false},
        {"<r><result><success>true</success></result></r>", false},
        {"<r><success>TRUE</success></r>", false},
        {"true", false},
        {"", false},
        {"<html>Bad request: directLogon=" + platform::codecs::MD5::hashText(PASSWORD) + "</html>", false},
        {"<?xml version=\"1.0\"?><login><success>true</success><user>ann</user></login>", true},
    };
    makeManager();
    manager->showLoginForm("", true);
    for (const auto& c : cases) {
        pages().setLoginBody(c.body);
        form().submit(USER, PASSWORD);
        runUntil([&] { return form().formComponent()->enabled() || resumed > 0; });
        EXPECT_EQ(resumed > 0, c.success) << c.body;
    }
    // An answer that echoes the request is logged without the digest.
    EXPECT_TRUE(log->contains("Error at login. <html>Bad request: directLogon=***</html>"));
    expectNoSecretsLeaked();
}

TEST_F(SessionManagerSignIn, RememberAndStorePasswordDecideWhatIsStored)
{
    struct Case {
        bool remember;
        bool storeUserPassword;
        std::string username;
        std::string password;
    };
    const std::string digest = platform::codecs::MD5::hashText(PASSWORD);
    for (const auto& c : {Case{true, true, USER, digest}, Case{false, true, "", ""}, Case{true, false, USER, ""}}) {
        store->reset();
        store->setItem(SessionManager::AUTH_RECORD, SessionManager::PASSWORD_KEY, "old digest");
        resumed = 0;
        manager.reset();
        makeManager();
        manager->setStoreUserPassword(c.storeUserPassword);
        manager->showLoginForm("", true);
        // With storeUserPassword off the stored password is emptied as soon as the form opens.
        EXPECT_EQ(stored(SessionManager::PASSWORD_KEY), c.storeUserPassword ? "old digest" : "");
        form().submit(USER, PASSWORD, c.remember);
        runUntil([&] { return resumed == 1; });
        EXPECT_EQ(stored(SessionManager::USERNAME_KEY), c.username);
        EXPECT_EQ(stored(SessionManager::PASSWORD_KEY), c.password);
    }
}

TEST_F(SessionManagerSignIn, RefusedStoreStillSignsIn)
{
    store->setRefuseWrites(true);
    makeManager();
    manager->showLoginForm("", true);
    form().submit(USER, PASSWORD);
    runUntil([&] { return resumed == 1; });
    EXPECT_EQ(stored(SessionManager::USERNAME_KEY), "");
    EXPECT_TRUE(log->contains("Could not store the sign-in record"));
}

TEST_F(SessionManagerSignIn, AutomaticSignInUsesTheStoredRecordOnlyWhenComplete)
{
    const std::string digest = platform::codecs::MD5::hashText(PASSWORD);
    struct Case {
        std::string username;
        std::string password;
        bool starts;
    };
    for (const auto& c : {Case{USER, digest, true}, Case{USER, "", false}, Case{"", digest, false}}) {
        connection().clearApplicationContext();
        store->reset();
        store->setItem(SessionManager::AUTH_RECORD, SessionManager::USERNAME_KEY, c.username);
        store->setItem(SessionManager::AUTH_RECORD, SessionManager::PASSWORD_KEY, c.password);
        manager.reset();
        settle(50);
        server().clearRequests();
        resumed = 0;
        makeManager(true);
        manager->showLoginForm("", true);

        EXPECT_EQ(form().token()->username(), c.username);
        EXPECT_EQ(form().token()->remember(), c.starts);
        if (c.starts) {
            runUntil([&] { return resumed == 1; });
            auto authenticate = pages().authenticateRequests();
            ASSERT_EQ(authenticate.size(), 1u);
            EXPECT_EQ(authenticate[0].queryValue("directLogonKey"), digest);
        } else {
            settle(100);
            EXPECT_TRUE(pages().authenticateRequests().empty());
            EXPECT_TRUE(form().formComponent()->enabled());
        }
    }
}

TEST_F(SessionManagerSignIn, SignOutGivesABlankFormThatWaits)
{
    store->setItem(SessionManager::AUTH_RECORD, SessionManager::USERNAME_KEY, USER);
    store->setItem(SessionManager::AUTH_RECORD, SessionManager::PASSWORD_KEY, platform::codecs::MD5::hashText(PASSWORD));
    makeManager(true);
    manager->showLoginForm("", true, true, true);
    settle(100);

    EXPECT_EQ(form().token()->username(), "");
    EXPECT_EQ(form().token()->password(), "");
    EXPECT_TRUE(form().canRegister);
    EXPECT_TRUE(pages().loginRequests().empty());
}

TEST_F(SessionManagerSignIn, CancelClosesTheFormAndCallsBack)
{
    makeManager();
    manager->showLoginForm("", true);
    form().pressCancel();
    EXPECT_FALSE(formShown());
    EXPECT_EQ(cancelled, 1);
}

TEST_F(SessionManagerSignIn, AnAddressThatCannotBeSentOnlyUnlocksTheUserName)
{
    kernel::assets::AssetObject::hostName = "gopher://" + PASSWORD;
    makeManager();
    connection().setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(contextReply()));
    manager->showLoginForm("reason");
    EXPECT_FALSE(form().allowUsername);

    form().submit(USER, PASSWORD);
    settle(50);
    EXPECT_TRUE(form().allowUsername);
    EXPECT_FALSE(form().formComponent()->enabled());
    EXPECT_EQ(server().requestCount(), 0u);
    expectNoSecretsLeaked();
}

TEST_F(SessionManagerSignIn, CountsDownBeforeResumingWhenTheChannelIsOpen)
{
    signIn();
    SessionManager::RECONNECT_TIME = 3;
    resumed = 0;
    manager->showLoginForm("reason");
    form().submit(USER, PASSWORD);
    runUntil([&] { return description() == "Resuming in 3"; });

    std::vector<std::string> seen;
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(resumed, 0);
        clock.advance(1000);
        seen.push_back(description());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Resuming in 2", "Resuming in 1", "Resuming in 0"}));
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(endpoint().connectCount(), 1u);
}

}  // namespace
}  // namespace sessiontest
