#include "camera/screens/ScreensFixture.h"

#include "applications/cms/support/ContentServerPages.h"
#include "support/amf/AmfEndpoint.h"
#include "support/server/LoopbackServer.h"

#include "applications/cms/session/LoginToken.h"
#include "applications/cms/session/StageSessionManager.h"
#include "camera/views/LoginForm.h"
#include "foundation/application/ApplicationParameters.h"
#include "kernel/assets/AssetObject.h"
#include "platform/codecs/MD5.h"
#include "platform/device/Capabilities.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Services.h"
#include "platform/store/KeyringSecureStore.h"
#include "platform/store/MemorySecureStore.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/TextInput.h"
#include "projects/cinefoldMobile/components/DefaultTextController.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCKeepAlive.h"
#include "services/rpc/RemoteObjectFactory.h"

#include <unistd.h>

#include <cstdlib>

namespace screenstest {
namespace {

using applications::cms::session::SessionManager;
using applications::cms::session::StageSessionManager;
using platform::core::Variant;
using services::rpc::RPCConnection;
using test::AmfAnswer;

const std::string USER = "ann";
const std::string PASSWORD = "s3cret!";

bool keyringStartedForRun()
{
    const char* flag = std::getenv("KEYRING_FOR_TESTS");
    return flag && std::string(flag) == "1";
}

// The application's sign-in form shown by the mobile sign-in layer, against the loopback content
// server's sign-in pages and AMF endpoint; the remembered sign-in goes to the desktop keyring.
class SignIn : public ScreensFixture {
protected:
    static test::LoopbackServer& server()
    {
        static test::LoopbackServer instance;
        return instance;
    }
    static test::AmfEndpoint& endpoint()
    {
        static test::AmfEndpoint instance(server());
        return instance;
    }
    static test::ContentServerPages& pages()
    {
        static test::ContentServerPages instance(server());
        return instance;
    }

    void SetUp() override
    {
        ScreensFixture::SetUp();
        form = std::make_shared<camera::views::LoginForm>();
        factory->login = form;
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
        endpoint().reset();
        endpoint().setConnectAnswer(AmfAnswer{});
        pages().reset();
        pages().addAccount(USER, PASSWORD);
        server().clearRequests();
        auto& parameters = foundation::application::ApplicationParameters::getInstance();
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID, "my-amf");
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL, endpoint().url());
        kernel::assets::AssetObject::hostName = server().baseUrl();
        root->values = {{"MARKETPLACE_ID", "7"}, {"INSTANCE_NAME", "lumacut_camera_app"}};
        RPCConnection::setInstance(nullptr);
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        SessionManager::RECONNECT_TIME = 0;
        endpoint().answer("getApplicationContext", AmfAnswer::result(Variant::object({{"userId", 42.0},
            {"userName", USER}, {"userRootFolderId", 77.0}, {"resumeSessionKey", "rk-1"}})));
        endpoint().answer("keepAlive", AmfAnswer::result(true));
    }

    void TearDown() override
    {
        manager.reset();
        RPCConnection::getInstance().removeAllEventListeners();
        RPCConnection::getInstance().disconnect();
        RPCConnection::setInstance(nullptr);
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        if (keyring && keyring->isSupported()) {
            keyring->removeItem(SessionManager::AUTH_RECORD, "username");
            keyring->removeItem(SessionManager::AUTH_RECORD, "password");
        }
        platform::runtime::Services::set<platform::store::ISecureStore>(m_previousStore);
        auto& parameters = foundation::application::ApplicationParameters::getInstance();
        parameters.remove(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID);
        parameters.remove(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL);
        kernel::assets::AssetObject::hostName.clear();
        SessionManager::RECONNECT_TIME = 3;
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
        clock.runUntil([] { return false; }, 20);
        ScreensFixture::TearDown();
    }

    // The desktop keyring of this run; skips where no keyring answers unless the run started one.
    bool useKeyring()
    {
        keyring = std::make_shared<platform::store::KeyringSecureStore>("camera-screens-test-" + std::to_string(getpid()));
        if (!keyring->isSupported()) {
            EXPECT_FALSE(keyringStartedForRun()) << "a keyring was started for this run, but the store finds none";
            return false;
        }
        m_previousStore = platform::runtime::Services::set<platform::store::ISecureStore>(keyring);
        return true;
    }
    void useMemoryStore()
    {
        m_previousStore = platform::runtime::Services::set<platform::store::ISecureStore>(
            std::make_shared<platform::store::MemorySecureStore>());
    }

    // A fresh start of the sign-in layer: the form comes up as at the start of the application.
    void start()
    {
        manager.reset();
        manager = std::make_unique<StageSessionManager>(RPCConnection::getInstance());
        manager->setResumeCallback([this] { ++resumed; });
        manager->showLoginForm("", true);
        clock.runDeferred();
        stage->render();
        clock.runDeferred();
    }
    void signInByTyping(bool remember)
    {
        tap(*form->usernameField());
        type(USER);
        enter();
        EXPECT_EQ(stage->focus().get(), static_cast<platform::display::InteractiveObject*>(form->passwordField()->textDisplay().get())) << "Enter went on to the password";
        type(PASSWORD);
        if (form->rememberCheckBox()->selected() != remember)
            tap(*form->rememberCheckBox());
        enter();
    }
    bool signedIn()
    {
        return clock.runUntil([&] { return resumed > 0 && RPCConnection::getInstance().applicationContext() != nullptr; }, 5000);
    }
    std::optional<std::string> sentDigest(std::size_t index = 0) const
    {
        auto requests = pages().authenticateRequests();
        if (requests.size() <= index)
            return std::nullopt;
        return requests[index].queryValue("directLogonKey");
    }
    std::string stored(const std::string& key) const
    {
        return platform::runtime::Services::get<platform::store::ISecureStore>()->getItem(SessionManager::AUTH_RECORD, key);
    }

    std::shared_ptr<camera::views::LoginForm> form;
    std::shared_ptr<platform::store::KeyringSecureStore> keyring;
    std::unique_ptr<StageSessionManager> manager;
    int resumed = 0;

private:
    std::shared_ptr<platform::store::ISecureStore> m_previousStore;
};

TEST_F(SignIn, FirstShowingHasBothHintsAndRememberCheckedAndSitsAtTheRightEdge)
{
    useMemoryStore();
    start();
    EXPECT_EQ(form->usernameField()->text(), "") << "hints are no text of the fields";
    EXPECT_EQ(form->usernameField()->prompt(), "User name");
    EXPECT_EQ(form->passwordField()->text(), "");
    EXPECT_EQ(form->passwordField()->prompt(), "Password");
    EXPECT_TRUE(form->passwordField()->displayAsPassword());
    EXPECT_TRUE(form->usernameHint()->defaultTextUsed());
    EXPECT_TRUE(form->rememberCheckBox()->selected());
    EXPECT_TRUE(form->registrationButton()->visible());
    EXPECT_TRUE(form->cancelFormButton()->enabled());
    // A full-height panel, FORM_WIDTH wide, at the right edge of the 1280x720 root.
    EXPECT_EQ(form->width(), 600);
    EXPECT_EQ(form->height(), 720);
    EXPECT_EQ(form->localToGlobal({0, 0}).x, 680);
    // The fields are at most MAX_TEXT_INPUT_WIDTH wide, in the left column beside the sign-on buttons.
    EXPECT_LE(form->usernameField()->width(), 350);
    EXPECT_LT(centre(*form->usernameField()).x, centre(*form->facebookButton()).x);
    EXPECT_LT(centre(*form->registrationButton()).y, 720);
    EXPECT_GT(centre(*form->registrationButton()).y, centre(*form->cancelFormButton()).y);
}

TEST_F(SignIn, TypedPasswordGoesOutAsItsDigestAndRememberKeepsItForTheNextStart)
{
    if (!useKeyring())
        GTEST_SKIP() << "no keyring service in this session";
    start();
    signInByTyping(true);
    ASSERT_TRUE(signedIn());
    ASSERT_EQ(pages().authenticateRequests().size(), 1u);
    EXPECT_EQ(pages().authenticateRequests()[0].queryValue("userName"), USER);
    EXPECT_EQ(sentDigest(), platform::codecs::MD5::hashText(PASSWORD));
    EXPECT_FALSE(pages().authenticateRequests()[0].queryValue("password")) << "the password itself never goes out";
    EXPECT_EQ(stored("username"), USER);
    EXPECT_EQ(stored("password"), platform::codecs::MD5::hashText(PASSWORD));

    // The next start fills both fields from the keyring and signs in by itself with the same digest.
    manager.reset();
    RPCConnection::getInstance().removeAllEventListeners();
    RPCConnection::getInstance().disconnect();
    RPCConnection::setInstance(nullptr);
    resumed = 0;
    start();
    EXPECT_EQ(form->usernameField()->text(), USER);
    ASSERT_TRUE(signedIn());
    ASSERT_EQ(pages().authenticateRequests().size(), 2u);
    EXPECT_EQ(sentDigest(1), platform::codecs::MD5::hashText(PASSWORD)) << "the remembered digest is not hashed again";
}

TEST_F(SignIn, WithRememberOffNothingIsStored)
{
    if (!useKeyring())
        GTEST_SKIP() << "no keyring service in this session";
    start();
    signInByTyping(false);
    ASSERT_TRUE(signedIn());
    EXPECT_EQ(sentDigest(), platform::codecs::MD5::hashText(PASSWORD));
    EXPECT_EQ(stored("username"), "");
    EXPECT_EQ(stored("password"), "");
}

TEST_F(SignIn, PasswordFieldShowingItsHintSendsNothing)
{
    useMemoryStore();
    start();
    tap(*form->usernameField());
    type(USER);
    // Confirm with the password field still showing its hint, by the button and by Enter.
    tap(*form->confirmButton());
    tap(*form->passwordField());
    stage->setFocus(nullptr);
    clock.runDeferred();
    EXPECT_TRUE(form->passwordHint()->defaultTextUsed());
    EXPECT_EQ(form->passwordField()->text(), "");
    tap(*form->confirmButton());
    settle();
    EXPECT_TRUE(pages().authenticateRequests().empty());
    EXPECT_EQ(stored("password"), "");
    for (const auto& line : log->lines)
        EXPECT_EQ(line.find(platform::codecs::MD5::hashText("Password")), std::string::npos) << line;

    // A typed password then signs in once.
    tap(*form->passwordField());
    type(PASSWORD);
    enter();
    ASSERT_TRUE(signedIn());
    EXPECT_EQ(pages().authenticateRequests().size(), 1u);
}

TEST_F(SignIn, TokenValueKeepsAFilledInDigestAndHashesWhatIsTyped)
{
    useMemoryStore();
    start();
    const std::string digest = platform::codecs::MD5::hashText(PASSWORD);
    form->setToken(std::make_shared<applications::cms::session::LoginToken>(USER, digest, true, true));
    clock.runDeferred();
    EXPECT_EQ(form->passwordField()->text(), digest) << "shown in the field, masked";
    auto token = form->value().asNative<applications::cms::session::LoginToken>();
    ASSERT_TRUE(token);
    EXPECT_EQ(token, form->token()) << "the same token, not a copy";
    EXPECT_EQ(token->password(), digest);
    EXPECT_EQ(token->username(), USER);

    // Focusing the password field empties it, filled-in digest included; the new text is hashed.
    tap(*form->passwordField());
    EXPECT_EQ(form->passwordField()->text(), "");
    type("other");
    EXPECT_EQ(form->value().asNative<applications::cms::session::LoginToken>()->password(),
        platform::codecs::MD5::hashText("other"));
}

TEST_F(SignIn, AfterASessionFaultTheNameIsFixedAndNeitherRegisterNorCancelIsOffered)
{
    useMemoryStore();
    start();
    signInByTyping(false);  // nothing remembered, so the form waits for the user
    ASSERT_TRUE(signedIn());
    manager->showLoginForm("Timed out", false);
    clock.runDeferred();
    EXPECT_FALSE(form->usernameField()->enabled());
    EXPECT_EQ(form->usernameField()->text(), USER);
    EXPECT_FALSE(form->registrationButton()->visible());
    EXPECT_FALSE(form->registrationTitle()->includeInLayout());
    EXPECT_FALSE(form->cancelFormButton()->enabled());
    EXPECT_TRUE(form->confirmButton()->enabled());
    EXPECT_EQ(form->type(), "error");
    EXPECT_EQ(form->description().toString(), "Timed out");
}

TEST_F(SignIn, BackKeyLeavesTheApplicationOnArmWhileTheFormIsShown)
{
    useMemoryStore();
    platform::device::Capabilities::setCpuArchitecture(std::string("ARM"));
    start();
    platform::runtime::Application::getInstance().dispatchKeyEvent(std::make_shared<platform::runtime::KeyboardEvent>(
        platform::runtime::KeyboardEvent::KEY_DOWN, platform::runtime::KeyboardEvent::BACK));
    EXPECT_TRUE(clock.exitRequested());
    platform::device::Capabilities::setCpuArchitecture(std::nullopt);
}

}  // namespace
}  // namespace screenstest
