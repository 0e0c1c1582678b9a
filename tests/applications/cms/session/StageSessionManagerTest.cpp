#include "applications/cms/session/SessionManagerFixture.h"
#include "applications/cms/support/SingleSignOnPages.h"

#include "applications/cinefold/gui/Settings.h"
#include "applications/cms/session/StageSessionManager.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/device/IWebViewFactory.h"
#include "platform/device/testing/ScriptedWebViewFactory.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/runtime/KeyboardEvent.h"

namespace sessiontest {
namespace {

using applications::cinefold::gui::Settings;
using applications::cms::session::StageSessionManager;
using platform::device::IWebViewFactory;
using platform::device::testing::ScriptedWebView;
using platform::device::testing::ScriptedWebViewFactory;

const std::string INSTANCE = "lumacut_camera_app";
const std::string SSO_KEY = "sso-77_k";

// The application root on a 1280x720 stage.
class StageRoot : public TestRoot {
public:
    StageRoot() { stage->addChild(display); }
    std::shared_ptr<platform::display::DisplayObject> rootDisplay() const override { return display; }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    std::shared_ptr<platform::display::Sprite> display = std::make_shared<platform::display::Sprite>();
};

class StageSessionManagerTest : public SessionManagerFixture {
protected:
    StageSessionManagerTest() { root = stageRoot; }

    static test::SingleSignOnPages& ssoPages()
    {
        static test::SingleSignOnPages instance(server(), INSTANCE);
        return instance;
    }

    void SetUp() override
    {
        SessionManagerFixture::SetUp();
        ssoPages().clearRequests();
        pages().setResumeKey(SSO_KEY);
        auto configurator = std::make_shared<foundation::kernel::instance::InstanceConfigurator>();
        configurator->setInstanceName(INSTANCE);
        m_previousConfigurator = foundation::kernel::instance::InstanceConfiguratorRegistry::instance();
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(configurator);
        m_previousWidth = Settings::MEDIA_PLAYER_WIDTH;
        Settings::MEDIA_PLAYER_WIDTH = 520;

        auto made = std::make_unique<StageSessionManager>(connection());
        stageManager = made.get();
        manager = std::move(made);
        manager->setResumeCallback([this] { ++resumed; });
        manager->setCancelCallback([this] { ++cancelled; });
    }

    void TearDown() override
    {
        SessionManagerFixture::TearDown();
        Settings::MEDIA_PLAYER_WIDTH = m_previousWidth;
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(m_previousConfigurator);
        StageSessionManager::HOSTNAME.clear();
    }

    // The first sign-in form is up, and the user picks `kind` on it.
    void pick(const std::string& kind)
    {
        if (!formShown())
            manager->showLoginForm("", true);
        form().formComponent()->dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(
            form().formComponent().get(), "stageConnect", Variant(), Variant(kind)));
    }

    ScriptedWebView& view()
    {
        auto last = webViews->last();
        EXPECT_NE(last, nullptr);
        return *last;
    }

    // Plays the browser: follows the page the view was told to load through the server's redirects,
    // reporting each address, then the end of the load, until the view is closed.
    void browse(const std::string& url)
    {
        auto current = webViews->last();
        for (const auto& address : ssoPages().follow(url)) {
            if (current->isDisposed())
                return;
            current->navigate(address);
        }
        if (!current->isDisposed())
            current->finishLoad("page");
    }

    std::vector<test::AmfCall> callsNamed(const std::string& operation) const
    {
        std::vector<test::AmfCall> found;
        for (const auto& call : endpoint().calls())
            if (call.operation == operation)
                found.push_back(call);
        return found;
    }

    std::shared_ptr<StageRoot> stageRoot = std::make_shared<StageRoot>();
    std::shared_ptr<ScriptedWebViewFactory> webViews = std::make_shared<ScriptedWebViewFactory>();
    platform::runtime::Services::Scoped<IWebViewFactory> webViewScope{webViews};
    StageSessionManager* stageManager = nullptr;

private:
    std::shared_ptr<foundation::kernel::instance::IInstanceConfigurator> m_previousConfigurator;
    double m_previousWidth = 0;
};

TEST_F(StageSessionManagerTest, ProviderPagesCarryTheInstanceAndTheEscapedReturnPage)
{
    const std::string host = server().baseUrl();
    const std::string endpoint = "http%3A%2F%2F127.0.0.1%3A" + std::to_string(server().port())
        + "%2Fcinefold%2Fjsp%2FresumeSession.jsp%3Fmethod%3DinitSessionKey";
    EXPECT_EQ(StageSessionManager::ENDPOINT(), endpoint);
    const auto urls = StageSessionManager::URLS();
    const std::map<std::string, std::string> expected{
        {"google", host + "/socialdelegation/openid/gmail/sso/auth?instanceName=" + INSTANCE + "&requestedURL=" + endpoint},
        {"facebook", host + "/socialdelegation/facebook/sso/auth?instanceName=" + INSTANCE + "&requestedURL=" + endpoint},
        {"yahoo", host + "/socialdelegation/openid/yahoo/sso/auth?instanceName=" + INSTANCE + "&requestedURL=" + endpoint},
        {"register",
            host + "/selfReg?method=selfRegistrationForm&instanceName=" + INSTANCE + "&requestedURL=" + endpoint},
    };
    EXPECT_EQ(urls, expected);

    // The setting wins over the asset host.
    StageSessionManager::HOSTNAME = "https://cms.example.com";
    EXPECT_EQ(StageSessionManager::URLS().at("google").rfind("https://cms.example.com/socialdelegation/", 0), 0u);
}

TEST_F(StageSessionManagerTest, ProviderSignOnResumesThePageSessionOverANewChannel)
{
    pick("facebook");

    // The view covers the right-hand strip of the stage and opens the provider page.
    ASSERT_EQ(webViews->views().size(), 1u);
    EXPECT_EQ(view().stage(), stageRoot->stage);
    const auto port = view().viewPort();
    EXPECT_EQ(port.x, 760);
    EXPECT_EQ(port.y, 0);
    EXPECT_EQ(port.width, 520);
    EXPECT_EQ(port.height, 720);
    ASSERT_EQ(view().loads().size(), 1u);
    EXPECT_EQ(view().loads()[0], StageSessionManager::URLS().at("facebook"));
    EXPECT_TRUE(formShown());

    auto signOn = webViews->last();
    browse(signOn->loads()[0]);

    // The page led to the final address; its key went into the resume call of the opened channel.
    ASSERT_EQ(ssoPages().requests().size(), 1u);
    EXPECT_EQ(ssoPages().requests()[0].path, "/socialdelegation/facebook/sso/auth");
    EXPECT_TRUE(signOn->isDisposed());
    EXPECT_EQ(stageManager->webView(), nullptr);
    runUntil([&] { return resumed == 1 && connection().applicationContext() != nullptr; });
    auto resumes = callsNamed("resumeSession");
    ASSERT_EQ(resumes.size(), 1u);
    EXPECT_EQ(resumes[0].arguments.at(0).toString(), SSO_KEY);
    EXPECT_TRUE(resumes[0].arguments.at(1).toBoolean());
    EXPECT_EQ(eventsOf("loggedIn"), 1);
    EXPECT_FALSE(formShown());
    EXPECT_TRUE(pages().authenticateRequests().empty()) << "no own sign-in ran";

    // The key was never written to the log.
    for (const auto& line : log->lines)
        EXPECT_EQ(line.find(SSO_KEY), std::string::npos) << line;
    EXPECT_TRUE(log->contains("Location changed: "));
    EXPECT_TRUE(log->contains("Using SSO login: facebook = "));
}

TEST_F(StageSessionManagerTest, RegistrationEndingOnTheFinalPageSignsIn)
{
    pick("register");
    const std::string formPage = view().loads().at(0);
    browse(formPage);
    EXPECT_FALSE(view().isDisposed()) << "the registration form is no final page";

    // The user fills in the form; its submission goes on to the return page.
    browse(server().url("/selfReg?method=selfRegistrationSubmit&instanceName=" + INSTANCE
        + "&userName=newbie&requestedURL=" + StageSessionManager::ENDPOINT()));
    EXPECT_TRUE(view().isDisposed());
    runUntil([&] { return resumed == 1; });
    ASSERT_EQ(callsNamed("resumeSession").size(), 1u);
    EXPECT_EQ(callsNamed("resumeSession")[0].arguments.at(0).toString(), SSO_KEY);
}

TEST_F(StageSessionManagerTest, TakesTheKeyOnlyFromTheContentServer)
{
    const std::string host = server().baseUrl();
    const std::string port = std::to_string(server().port());
    const std::string finalPath = "/cinefold/jsp/resumeSession.jsp?method=sessionOk&resumeKey=stolen";
    const std::vector<std::string> elsewhere{
        "http://evil.example.com" + finalPath,
        "http://evil.example.com/?next=" + host + finalPath,
        "https://127.0.0.1:" + port + finalPath,              // another scheme
        "http://127.0.0.1:" + std::to_string(server().port() == 65535 ? 1 : server().port() + 1) + finalPath,
        "http://localhost:" + port + finalPath,                // another host name
        "http://127.0.0.1:" + port + "@evil.example.com" + finalPath,
        "not an address " + finalPath,
    };
    pick("google");
    for (const auto& address : elsewhere) {
        view().navigate(address);
        view().finishLoad("trap");
        EXPECT_FALSE(view().isDisposed()) << address;
    }
    settle(100);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(endpoint().connectCount(), 0u);
    EXPECT_TRUE(callsNamed("resumeSession").empty());
    EXPECT_TRUE(formShown());

    // The same page on the server itself, in other letter case, is taken.
    view().navigate("HTTP://127.0.0.1:" + port + finalPath);
    EXPECT_TRUE(view().isDisposed());
    runUntil([&] { return resumed == 1; });
    EXPECT_EQ(callsNamed("resumeSession").at(0).arguments.at(0).toString(), "stolen");
}

TEST_F(StageSessionManagerTest, KeyIsTheRestOfTheFinalAddressWithoutTheProviderMark)
{
    struct Case {
        std::string tail;  // after "resumeKey="
        std::string key;
    };
    const std::vector<Case> cases{
        {"abc#_=_", "abc"},
        {"abc&lang=en&x=1", "abc&lang=en&x=1"},
        {"ab#_=_cd#_=_", "abcd#_=_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        endpoint().reset();
        endpoint().answer("getApplicationContext", AmfAnswer::result(contextReply()));
        endpoint().answer("resumeSession", AmfAnswer::result(true));
        connection().disconnect();
        resumed = 0;
        pick("yahoo");
        // Another page that mentions a resume key is no final page.
        view().navigate(server().url("/account?resumeKey=nope"));
        EXPECT_FALSE(view().isDisposed());
        view().navigate(server().url("/cinefold/jsp/resumeSession.jsp?method=sessionOk&resumeKey=" + c.tail));
        runUntil([&] { return resumed == 1; });
        ASSERT_EQ(callsNamed("resumeSession").size(), 1u);
        EXPECT_EQ(callsNamed("resumeSession")[0].arguments.at(0).toString(), c.key);
        manager->showLoginForm("", true);
    }
}

TEST_F(StageSessionManagerTest, OpenChannelResumesWithoutTheKeyAndNeverUsesItLater)
{
    signIn();
    const auto connects = endpoint().connectCount();
    manager->showLoginForm("", true);
    pick("facebook");
    view().navigate(server().url("/cinefold/jsp/resumeSession.jsp?method=sessionOk&resumeKey=" + SSO_KEY));
    runUntil([&] { return resumed == 2; });
    EXPECT_TRUE(callsNamed("resumeSession").empty());
    EXPECT_EQ(endpoint().connectCount(), connects);

    // A later own sign-in over a channel that has to be opened again (after the fault of closing it)
    // does not send the old key.
    connection().disconnect();
    manager->showLoginForm("", true);
    form().submit(USER, PASSWORD);
    runUntil([&] { return resumed == 3; });
    EXPECT_TRUE(callsNamed("resumeSession").empty());
}

TEST_F(StageSessionManagerTest, BackKeyClosesThePageWithoutSigningIn)
{
    pick("google");
    auto signOn = webViews->last();
    bool sawBack = false;
    auto later = stageRoot->stage->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN,
        [&](platform::core::Event&) { sawBack = true; });

    // Nothing has the focus, so the key reaches the stage itself; a focused child gets it through the
    // stage's capture phase. Either way it goes no further and the application stays.
    EXPECT_FALSE(stageRoot->stage->input().keyDown(platform::runtime::KeyboardEvent::BACK));
    EXPECT_TRUE(signOn->isDisposed());
    EXPECT_FALSE(sawBack);
    EXPECT_FALSE(clock.exitRequested());
    EXPECT_TRUE(formShown());
    EXPECT_EQ(resumed, 0);

    pick("facebook");
    auto second = webViews->last();
    auto child = std::make_shared<platform::display::Sprite>();
    stageRoot->display->addChild(child);
    stageRoot->stage->setFocus(child);
    EXPECT_FALSE(stageRoot->stage->input().keyDown(platform::runtime::KeyboardEvent::BACK));
    EXPECT_TRUE(second->isDisposed());
    EXPECT_FALSE(clock.exitRequested());

    // Once closed, the back key is the application's again.
    stageRoot->stage->setFocus(nullptr);
    EXPECT_TRUE(stageRoot->stage->input().keyDown(platform::runtime::KeyboardEvent::BACK));
    EXPECT_TRUE(sawBack);
    stageRoot->stage->removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, later);
}

TEST_F(StageSessionManagerTest, ANewSignOnReplacesTheOneUnderWay)
{
    pick("google");
    auto first = webViews->last();
    pick("facebook");
    EXPECT_TRUE(first->isDisposed());
    ASSERT_EQ(webViews->views().size(), 2u);
    EXPECT_EQ(webViews->last()->loads().at(0), StageSessionManager::URLS().at("facebook"));
    // Unknown kinds open nothing.
    pick("myspace");
    EXPECT_EQ(webViews->views().size(), 2u);
    EXPECT_FALSE(webViews->last()->isDisposed());
}

TEST_F(StageSessionManagerTest, WithoutAWebViewTheButtonsDoNothing)
{
    webViews->setSupported(false);
    pick("facebook");
    pick("register");
    EXPECT_TRUE(webViews->views().empty());
    EXPECT_EQ(stageManager->webView(), nullptr);
    EXPECT_TRUE(formShown());
}

}  // namespace
}  // namespace sessiontest
