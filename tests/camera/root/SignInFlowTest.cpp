/*
 * Takes the application root through sign-in, sign-out and a cancelled login by running the
 * session manager's callbacks directly, without a login window. The remote calls get prepared
 * answers from the fixture's endpoint, which also records them. The tests judge the result by the
 * controller's init count, the number of recorded context requests, the loading blocks and the
 * selected screen. Answers arrive only while the fixture runs its loop, so checks made straight
 * after a callback see the state before the reply.
 */
#include "services/rpc/RpcConnectionFixture.h"
#include "support/main/HTTPClientRelease.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/models/DashboardState.h"
#include "applications/cms/session/SessionManager.h"
#include "camera/LumacutCamera.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/controllers/LumacutCameraController.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/TimeTrackerRegistry.h"
#include "foundation/kernel/throttle/ThrottleManagerRegistry.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"
#include "services/rpc/RPCResultDispatch.h"
#include "support/amf/AmfAnswer.h"

#include "platform/display/Stage.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Services.h"
#include "platform/store/ISecureStore.h"
#include "platform/store/MemorySecureStore.h"

namespace roottest {
namespace {

using camera::controllers::LumacutCameraController;

// The root against the loopback content server: what happens after each sign-in and after a sign-out.
class SignInFlowTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        // It leaves the current connection instance null, so it has to run before the base
        // fixture's set-up; later it would clear whatever instance was current by then.
        keepDashboardConnection();
        RpcConnectionFixture::SetUp();
        RPCConnection::setResultHandler(nullptr);
        services::rpc::RPCResultDispatch::install();
        projects::cinefoldMobile::utils::LumacutCameraSettings::restoreDefaults();
        camera::LumacutCamera::RESOURCE_FOLDER = CAMERA_RESOURCES;
        platform::resources::ResourceManager::getInstance().loadBundles(CAMERA_LOCALES);
        platform::runtime::Services::set<platform::store::ISecureStore>(std::make_shared<platform::store::MemorySecureStore>());
        projects::cinefoldMobile::skins::ShellStyles::registerSkins();
        // Trailing slashes are cut, so "host/" and "host//" both become "host". The empty check
        // keeps back() from being called on an empty string.
        std::string host = server().url("");
        while (!host.empty() && host.back() == '/')
            host.pop_back();
        LumacutCameraController::HOST = host;
        // The answers are in place before the root is made and the connection opened, so no
        // request can come ahead of its answer.
        endpoint().answer("getApplicationContext", test::AmfAnswer::result(platform::core::Variant::object(
            {{"userId", 7.0}, {"userName", "demo"}, {"userRootFolderId", 77.0}})));
        endpoint().answer("keepAlive", test::AmfAnswer::result(nullptr));

        root = camera::LumacutCameraBase::create<camera::LumacutCamera>();
        stage->addChild(root);
        clock.advanceFrames(2);
        controller = std::dynamic_pointer_cast<LumacutCameraController>(root->controller());
        // A fatal failure here skips the test body, but gtest still runs TearDown. That uses root
        // without a null check, which holds because root was made above.
        ASSERT_TRUE(controller);
        connection().init();
    }
    void TearDown() override
    {
        // The trackers and the throttle registry let go first, then the context and the screens,
        // and only then does the root leave the stage.
        foundation::applications::cms::logging::TimeTrackerRegistry::setInstance(nullptr);
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(nullptr);
        foundation::kernel::throttle::ThrottleManagerRegistry::setInstance(nullptr);
        if (root->context())
            root->context()->setViews(nullptr);
        root->viewStack()->removeAll();
        stage->removeChild(root);
        // The test's own reference would otherwise keep the controller alive after the root is
        // released.
        controller.reset();
        root.reset();
        applications::cms::CMSApplication::setRoot(nullptr);
        LumacutCameraController::HOST.clear();
        platform::runtime::Services::set<platform::store::ISecureStore>(nullptr);
        // The base fixture is taken down only after the root and controller references are
        // dropped, so the screens are gone before its connection.
        RpcConnectionFixture::TearDown();
        test::releaseHTTPClient();
    }
    // The process-wide dashboard state listens on the connection that was current when it was first
    // asked for and lives to the end of the run; it gets a connection that lives as long.
    static void keepDashboardConnection()
    {
        // The initialiser runs on the first call only, so later tests skip it. The shared pointer
        // sits on the heap and is never deleted, so no destructor at exit releases the connection.
        // The instance must be set before getInstance(), which is the call that may create the
        // state.
        static auto* kept = [] {
            auto* connection = new std::shared_ptr<services::rpc::RPCConnection>(std::make_shared<services::rpc::RPCConnection>());
            services::rpc::RPCConnection::setInstance(*connection);
            applications::cms::models::DashboardState::getInstance();
            services::rpc::RPCConnection::setInstance(nullptr);
            return connection;
        }();
        (void)kept;
    }
    std::size_t contextRequests() const
    {
        std::size_t n = 0;
        for (const auto& call : endpoint().calls())
            n += call.operation == "getApplicationContext";
        return n;
    }
    int loadingBlocks() const
    {
        auto& loading = applications::cms::loading::LoadingFactory::instance()->loading();
        // -1 means there is no loading object, which keeps that case apart from 0, an object with
        // no block for this message.
        return loading ? loading->countOf(LumacutCameraController::LOADING_MESSAGE) : -1;
    }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    std::shared_ptr<camera::LumacutCamera> root;
    std::shared_ptr<LumacutCameraController> controller;
};

TEST_F(SignInFlowTest, EachSignInFetchesTheContextOnceAndStartsTheWorkspace)
{
    auto& session = *controller->sessionManager();
    ASSERT_TRUE(session.resumeCallback());
    // The first brackets fetch the stored callback and the second run it.
    session.resumeCallback()();  // the session manager resumed after an accepted sign-in
    EXPECT_EQ(loadingBlocks(), 1);
    EXPECT_FALSE(session.resumeCallback());  // a later silent resume does not start the workspace again
    // The workspace starts only once the context answer has come in, so the test waits for the
    // count instead of checking it at once.
    runUntil([&] { return controller->initCount() == 1; });
    EXPECT_EQ(contextRequests(), 1u);
    // Lets outstanding work finish before the count is read again, so that a late second start
    // would show up as 2.
    settle();
    EXPECT_EQ(controller->initCount(), 1);
    EXPECT_EQ(root->viewStack()->selectedIndex(), projects::cinefoldMobile::utils::LumacutCameraConstants::HOME);

    // Sign-out: the connection closes, the resume callback is armed again and the next sign-in starts
    // the workspace a second time.
    root->context()->dispatchEvent(projects::cinefoldMobile::utils::LumacutCameraConstants::SIGN_OUT);
    EXPECT_FALSE(connection().isActive());
    ASSERT_TRUE(session.resumeCallback());
    // Sign-out closed the connection, so it is opened again by hand before the callback asks for
    // the context.
    connection().init();
    session.resumeCallback()();
    runUntil([&] { return controller->initCount() == 2; });
    // One request from each sign-in, 1 + 1; a repeated fetch in either round would make it more.
    EXPECT_EQ(contextRequests(), 2u);
}

TEST_F(SignInFlowTest, CancellingTheLoginWithoutContextEndsTheApplication)
{
    // The resume callback is not run here, so no context has been fetched when the login is
    // cancelled.
    auto& session = *controller->sessionManager();
    ASSERT_TRUE(session.cancelCallback());
    session.cancelCallback()();
    // The request to exit is recorded by the test clock, so the test process carries on and can
    // check it.
    EXPECT_TRUE(clock.exitRequested());
}

}  // namespace
}  // namespace roottest
