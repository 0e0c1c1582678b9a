/*
 * Drives the social connection commands on a hand-moved clock against a scripted server, once with
 * the mobile manager and once with the base manager. The mobile manager shows the authorisation
 * page in a web view inside a form, while the base manager hands the path to the host page. Both
 * then start a poll that belongs to the link, not to the page. Server answers are scripted before
 * the clock reaches the tick that needs them, and the tests check the reads sent, the callbacks
 * run and the polls left.
 */
#include "applications/cinefold/controllers/SocialConnectionFixture.h"

#include "applications/cinefold/controllers/ConnectionToken.h"
#include "applications/cms/commands/Commands.h"
#include "applications/cms/models/DashboardState.h"
#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "platform/core/Text.h"
#include "platform/device/IWebViewFactory.h"
#include "platform/device/URLOpener.h"
#include "platform/device/testing/ScriptedWebViewFactory.h"
#include "platform/runtime/Services.h"
#include "projects/cinefoldMobile/controllers/MobileSocialConnectionManager.h"
#include "projects/cinefoldMobile/forms/StageWebViewForm.h"
#include "services/rpc/events/RPCEvent.h"

#include <gtest/gtest.h>

namespace {

using applications::cinefold::controllers::ConnectionToken;
using applications::cms::commands::Commands;
using platform::core::Variant;
using projects::cinefoldMobile::controllers::MobileSocialConnectionManager;
using projects::cinefoldMobile::forms::StageWebViewForm;

// Pages opened during a test land in webViews, where their loads can be read back and their
// address moved with navigate.
class SocialConnectTest : public socialtest::SocialConnectionFixture<MobileSocialConnectionManager> {
protected:
    void SetUp() override
    {
        SocialConnectionFixture::SetUp();
        // The same text is later expected as sessionKey in the loaded address and searched for in
        // the log, so it has to be easy to tell from the rest of an address.
        workspace->setResumeSessionKey("KEY-1");
    }

    // "socialConnect" with a token whose callback counts its runs.
    void connect(const std::shared_ptr<socialtest::Connection>& connection, int& runs)
    {
        // The token's callback keeps a reference to the caller's counter. The counter must
        // therefore live as long as the clock can still move, since a poll may run the callback as
        // late as its 31st tick.
        execute(Commands::SOCIAL_CONNECT, Variant::native(std::make_shared<ConnectionToken>(connection, [&runs] { ++runs; })));
    }
    // Moves the clock one poll interval on and waits for the read it sends.
    void tick(std::size_t readsExpected)
    {
        clock.advance(10000);
        // The expected number is a total, not a count for this tick: tick(2) waits for the second
        // read overall. Waiting for unfinished calls as well ensures the answer has been handled
        // before the next tick looks at the link.
        runUntil([&] { return reads().size() >= readsExpected && connection().unfinishedCalls().empty(); });
    }
    // Gives null both when no form is shown and when the current form is of another kind.
    std::shared_ptr<StageWebViewForm> shownForm() const
    {
        return std::dynamic_pointer_cast<StageWebViewForm>(manager->currentForm());
    }

    // Has to stay above webViewScope, which is initialised from it.
    std::shared_ptr<platform::device::testing::ScriptedWebViewFactory> webViews =
        std::make_shared<platform::device::testing::ScriptedWebViewFactory>();
    platform::runtime::Services::Scoped<platform::device::IWebViewFactory> webViewScope{webViews};
};

// An active link is the short path through the command: the callback runs inside execute, and
// neither a form nor a poll is created.
TEST_F(SocialConnectTest, AnActiveConnectionRunsTheCallbackAtOnceAndOpensNoPage)
{
    workspace->youtube()->setActive(true);
    int runs = 0;
    connect(workspace->youtube(), runs);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(manager->currentForm(), nullptr);
    EXPECT_TRUE(webViews->views().empty());
    // Two poll intervals pass, so a poll started by mistake would have sent a read by now.
    clock.advance(20000);
    settle(100);
    EXPECT_TRUE(reads().empty());
    EXPECT_EQ(manager->polls().size(), 0u);
}

TEST_F(SocialConnectTest, AnInactiveConnectionOpensItsPageThroughTheResumePageAndPollsUntilTheThirtyFirstTick)
{
    // This one answer serves every read of the test, so the link stays inactive through all 30 of
    // them.
    endpoint().answer("getSocialDelegationUserInfo", linkAnswer(false));
    int runs = 0;
    connect(workspace->vimeo(), runs);

    // Vimeo's path has no leading slash: exactly one joins it to the host.
    const std::string page = server().baseUrl() + "/socialdelegation/vimeo/init";
    // The fatal check stops the test here, because the lines after the next one use the view
    // without asking again.
    ASSERT_NE(shownForm(), nullptr);
    auto view = webViews->last();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->loads().size(), 1u);
    // The page address is encoded so that its own colon and slashes stay inside the requestedURL
    // parameter: "/socialdelegation" becomes "%2Fsocialdelegation".
    EXPECT_EQ(view->loads().at(0), server().baseUrl()
            + "/cinefold/jsp/resumeSession.jsp?method=resumeSessionWithURL&sessionKey=KEY-1&instanceName=&requestedURL="
            + platform::core::encodeURIComponent(page));
    EXPECT_TRUE(view->isAttached());

    // No read at the start; the first at 10000 ms, without the loading blocker.
    clock.advance(9999);
    settle(100);
    EXPECT_TRUE(reads().empty());
    clock.advance(1);
    runUntil([&] { return reads().size() == 1 && connection().unfinishedCalls().empty(); });
    EXPECT_EQ(held("FetchSocialConnection"), 0);
    EXPECT_EQ(reads().at(0), "VIMEO");

    // Ticks 2 to 30 bring the clock to 300000 ms with one read each; the final tick, at 310000 ms,
    // sends none.
    for (std::size_t n = 2; n <= 30; ++n)
        tick(n);
    EXPECT_EQ(runs, 0);
    // The 31st tick ends the poll and runs the callback, although the link never became active.
    clock.advance(10000);
    settle(100);
    EXPECT_EQ(reads().size(), 30u);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(workspace->vimeo()->active());
    // Three more intervals show that the poll has really stopped and the callback does not run
    // again.
    clock.advance(30000);
    settle(100);
    EXPECT_EQ(reads().size(), 30u);
    EXPECT_EQ(runs, 1);
}

// Each tick first looks at the link and reads only if it is still inactive. Tick 1 reads false,
// tick 2 reads true, and tick 3 finds the link active, so it runs the callback and sends no third
// read.
TEST_F(SocialConnectTest, ThePollEndsAtTheFirstTickThatFindsTheLinkActive)
{
    // Queued answers are used up in order, one for each read.
    endpoint().enqueue("getSocialDelegationUserInfo", linkAnswer(false));
    endpoint().enqueue("getSocialDelegationUserInfo", linkAnswer(true));
    int first = 0;
    int second = 0;
    connect(workspace->youtube(), first);
    tick(1);
    // A second request for the same link restarts the count and keeps the first callback.
    connect(workspace->youtube(), second);
    // The repeated request reuses the link's poll instead of adding a second one beside it.
    EXPECT_EQ(manager->polls().size(), 1u);
    tick(2);
    EXPECT_TRUE(workspace->youtube()->active());
    // The answer has already made the link active, but the callback waits for the next tick, up to
    // one interval later.
    EXPECT_EQ(first, 0);
    clock.advance(10000);
    settle(100);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(reads().size(), 2u);
    EXPECT_EQ(manager->polls().size(), 0u);
}

// Moving to the provider's own login page leaves the form open; the form closes on an address of
// the content server that carries close_window=true.
TEST_F(SocialConnectTest, ThePageClosesWhenItsAddressAsksForIt)
{
    endpoint().answer("getSocialDelegationUserInfo", linkAnswer(false));
    int runs = 0;
    connect(workspace->facebook(), runs);
    auto view = webViews->last();
    ASSERT_NE(view, nullptr);
    // The page covers the form's content, above its button row.
    auto form = shownForm();
    // The new size reaches the view only through a layout pass, so the deferred work and the
    // validation must both run before viewPort is read.
    form->setWidth(300);
    form->setHeight(500);
    clock.runDeferred();
    form->validateNow();
    const auto area = view->viewPort();
    // The view port is in stage coordinates, so the form's corner is converted before the two are
    // compared.
    const auto origin = form->localToGlobal({0, 0});
    EXPECT_EQ(area.x, origin.x);
    EXPECT_EQ(area.y, origin.y);
    EXPECT_EQ(area.width, 300);
    // The button row and a further 90 px are taken off the height. With a row of 40 px the page
    // would get 500 - 40 - 90 = 370.
    EXPECT_EQ(area.height, 500 - form->controlBarGroup()->getExplicitOrMeasuredHeight() - 90);

    view->navigate("https://www.facebook.com/dialog/oauth?client_id=1");
    EXPECT_NE(manager->currentForm(), nullptr);
    view->navigate(server().baseUrl() + "/socialdelegation/facebook/connect/done?close_window=true");
    EXPECT_EQ(manager->currentForm(), nullptr);
    EXPECT_TRUE(view->isDisposed());
    // The poll outlives the page.
    EXPECT_EQ(manager->polls().size(), 1u);
}

// resumeSessionAddress gives a value only for a page on the content server, and the address it
// builds carries the session key.
TEST_F(SocialConnectTest, TheResumeKeyGoesOnlyToTheContentServerAndIsNeverLogged)
{
    auto resume = [&](const std::string& page) { return manager->resumeSessionAddress(page).has_value(); };
    const std::string base = server().baseUrl();
    EXPECT_TRUE(resume(base + "/socialdelegation/youtube/connect/auth"));
    // Another host, scheme or port, or a look-alike host name, never gets the key.
    EXPECT_FALSE(resume("http://evil.example/socialdelegation/youtube/connect/auth"));
    // Host and port match the server here and only the scheme differs; the next check changes only
    // the port.
    EXPECT_FALSE(resume("https://127.0.0.1:" + std::to_string(server().port()) + "/socialdelegation"));
    EXPECT_FALSE(resume("http://127.0.0.1:" + std::to_string(server().port() + 1) + "/socialdelegation"));
    // This text starts with the whole base address, so comparing by prefix would wrongly accept
    // it.
    EXPECT_FALSE(resume(base + ".evil.example/socialdelegation"));
    // The base address appears only in the query; the host is what follows the user name and the
    // @.
    EXPECT_FALSE(resume("http://user@evil.example/?" + base));
    EXPECT_FALSE(resume("/socialdelegation/youtube/connect/auth"));
    // A path that looks like another host stays on the content server.
    EXPECT_TRUE(resume(base + "//evil.example/steal"));

    int runs = 0;
    // Without an address of its own the content server takes no key either.
    foundation::application::ApplicationParameters::getInstance().set("HOST_NAME", "");
    connect(workspace->twitter(), runs);
    EXPECT_TRUE(webViews->views().empty());
    // The parameters are a shared instance, and the next connect needs the address back to open
    // its page.
    foundation::application::ApplicationParameters::getInstance().set("HOST_NAME", base);

    connect(workspace->twitter(), runs);
    ASSERT_EQ(webViews->views().size(), 1u);
    // The key must be in the loaded address, otherwise its absence from the log would prove
    // nothing.
    EXPECT_NE(webViews->last()->loads().at(0).find("KEY-1"), std::string::npos);
    EXPECT_TRUE(log->containing("KEY-1").empty());
    // Finding the page's path shows that the opening was logged, so the empty search above is not
    // due to a silent log.
    EXPECT_FALSE(log->containing("/socialdelegation/twitter/connect/auth").empty());
}

TEST_F(SocialConnectTest, TheDashboardFlagIsSetWhenTheWorkspaceKeepsOne)
{
    // The state must be in place before the connect, which is when the flag is written.
    workspace->setDashboardState(std::make_shared<applications::cms::models::DashboardState>(connection()));
    int runs = 0;
    connect(workspace->youtube(), runs);
    EXPECT_TRUE(workspace->dashboardState()->getFlag("socialConnectionSetup"));
    // It holds the connection, which the fixture replaces after each test.
    workspace->setDashboardState(nullptr);
}

TEST_F(SocialConnectTest, RefreshReadsTheFourLinksInOrderOrOnlyThoseNeverLoaded)
{
    endpoint().answer("getSocialDelegationUserInfo", linkAnswer(true));
    int refreshed = 0;
    workspace->addEventListener(services::rpc::events::RPCEvent::SOCIAL_CONNECTIONS_REFRESHED,
        [&](platform::core::Event&) { ++refreshed; });
    execute(Commands::REFRESH_SOCIAL_CONNECTIONS);
    // Each of the four reads holds the loading blocker once and lets go when its answer has come,
    // so the count falls back to 0.
    EXPECT_EQ(held("FetchSocialConnection"), 4);
    waitForAnswers();
    EXPECT_EQ(reads(), (std::vector<std::string>{"FACEBOOK", "TWITTER", "YOUTUBE", "VIMEO"}));
    EXPECT_EQ(refreshed, 4);
    EXPECT_EQ(held("FetchSocialConnection"), 0);
    EXPECT_TRUE(workspace->vimeo()->active());

    // After the reset reads() starts from nothing, so the second list shows the second refresh
    // alone; the answer has to be scripted again.
    endpoint().reset();
    endpoint().answer("getSocialDelegationUserInfo", linkAnswer(false));
    workspace->twitter()->setUpdated(false);
    workspace->vimeo()->setUpdated(false);
    // With true, a link whose updated flag is set is skipped: Facebook and YouTube were loaded by
    // the first refresh and are not read again.
    execute(Commands::REFRESH_SOCIAL_CONNECTIONS, true);
    waitForAnswers();
    EXPECT_EQ(reads(), (std::vector<std::string>{"TWITTER", "VIMEO"}));
}

// The command makes two calls: one removes the credentials, the other reads the link again.
TEST_F(SocialConnectTest, DisconnectRemovesTheCredentialsAndReloadsTheLink)
{
    endpoint().answer("removeSocialDelegationUserCredentials", test::AmfAnswer::result(true));
    endpoint().answer("getSocialDelegationUserInfo", linkAnswer(false));
    workspace->youtube()->setActive(true);
    execute(Commands::SOCIAL_DISCONNECT, Variant::native(workspace->youtube()));
    runUntil([&] { return reads().size() == 1 && connection().unfinishedCalls().empty(); });
    auto removal = callsOf("removeSocialDelegationUserCredentials");
    ASSERT_EQ(removal.size(), 1u);
    // The provider name is the second argument of the call, in the same upper case form that the
    // reads use.
    EXPECT_EQ(removal[0].arguments.asArray().at(1).toString(), "YOUTUBE");
    EXPECT_FALSE(workspace->youtube()->active());
}

TEST_F(SocialConnectTest, CreatingAYoutubeChannelOpensItsPageInTheBrowser)
{
    // The recorder takes the opener's place until the end of this test and keeps each address
    // instead of starting a browser.
    auto opener = std::make_shared<platform::device::RecordingURLOpener>();
    platform::runtime::Services::Scoped<platform::device::URLOpener> scope{opener};
    execute(Commands::CREATE_YOUTUBE_CHANNEL);
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0], "https://www.youtube.com/create_channel");
}

// The base manager asks the page that embeds the application to open the authorisation page.
class HostPageConnectTest : public socialtest::SocialConnectionFixture<applications::cinefold::controllers::SocialConnectionManager> {
};

// Reports a host page, which the base manager needs to hand a path over, and writes each call as
// text. Only the first argument is kept: f with "x" and "y" gives "f(x)", and f without arguments
// gives "f()".
class RecordingHost : public foundation::applications::cms::logging::HostEnvironment {
public:
    bool hasHostPage() const override { return true; }
    void callHostPage(const std::string& function, const std::vector<Variant>& args) override
    {
        calls.push_back(function + "(" + (args.empty() ? std::string() : args[0].toString()) + ")");
    }
    std::vector<std::string> calls;
};

TEST_F(HostPageConnectTest, TheHostPageOpensTheDelegationPath)
{
    auto host = std::make_shared<RecordingHost>();
    foundation::applications::cms::logging::HostEnvironment::setInstance(host);
    execute(Commands::SOCIAL_CONNECT, Variant::native(workspace->vimeo()));
    execute(Commands::SOCIAL_CONNECT, Variant::native(workspace->youtube()));
    // The host is a global instance, so it is taken out before this test ends.
    foundation::applications::cms::logging::HostEnvironment::setInstance(nullptr);
    // The base manager passes a link's path on unchanged, with or without a leading slash; no
    // server address is put before it.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"openSocialDelegation(socialdelegation/vimeo/init)",
                               "openSocialDelegation(/socialdelegation/youtube/connect/auth)"}));
    // A bare connection without a token is enough to start a poll.
    EXPECT_EQ(manager->polls().size(), 2u);
    // Anything but a connection or a token with one does nothing.
    execute(Commands::SOCIAL_CONNECT, Variant("youtube"));
    // A token built without arguments holds no connection, so there is nothing to open or poll.
    execute(Commands::SOCIAL_CONNECT, Variant::native(std::make_shared<ConnectionToken>()));
    EXPECT_EQ(manager->polls().size(), 2u);
}

}  // namespace
