/*
 * Starts the application and carries it through sign-in, sign-out and throttling. Construction
 * wires the connection, the CMS controller, the session manager and the root's listeners; the
 * root's pre-init event then applies the configuration and its init event shows the login form. A
 * resumed session leads to a request for the application context, and the context's arrival runs
 * the per-user preparation. Signing out disconnects and goes back to the login form, so the same
 * path runs again for the next user. The resume callback and the waiting flag are the shared state
 * that keeps each pass through this path single.
 */
#include "camera/controllers/LumacutCameraController.h"

#include "application/fileUploader/enums/FileUploadServer.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cms/logging/LogTarget.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/session/StageSessionManager.h"
#include "camera/ILumacutCamera.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/controllers/CMSController.h"
#include "foundation/applications/cms/logging/MobileGATracker.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/PlatformResourceManager.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/kernel/throttle/ThrottleManager.h"
#include "foundation/kernel/throttle/ThrottleManagerRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/content/MediaClip.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/RPCEvent.h"

#include "platform/core/Text.h"
#include "platform/logging/ConsoleTarget.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ThrottleEvent.h"
#include "platform/ui/Application.h"
#include "platform/ui/UIComponent.h"

namespace camera::controllers {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

namespace {

using Logger = foundation::utils::logging::CustomLogger;

// Root parameters are set as text, so numeric ids pass through here first.
std::string number(double value)
{
    return platform::core::numberToString(value);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers.
const std::vector<std::string>& LumacutCameraController::BUNDLES()
{
    static const std::vector<std::string> bundles{
        "LumacutAddwell", "LumacutMobile", "Lumacut", "LoadingMessages", "FileUploader", "Kernel"};
    return bundles;
}

// Creation takes two steps because construct() calls shared_from_this(), which works only once a
// shared_ptr owns the object; calling it from the constructor would throw.
std::shared_ptr<LumacutCameraController> LumacutCameraController::create(ILumacutCamera& root)
{
    auto controller = std::make_shared<LumacutCameraController>(root);
    controller->construct();
    return controller;
}

// Only the reference is stored, so the root must outlive this controller; the destructor still
// uses it.
LumacutCameraController::LumacutCameraController(ILumacutCamera& root) : m_root(root) {}

LumacutCameraController::~LumacutCameraController()
{
    m_root.removeEventListener(platform::ui::UIComponent::PRE_INIT, this, &LumacutCameraController::onPreinitialize);
    m_root.removeEventListener(platform::ui::UIComponent::INIT, this, &LumacutCameraController::onInitialize);
    // The connection is a shared instance that outlives this object, so a listener left from an
    // unanswered context request has to go. The pointer is still null if construct() never got as
    // far as setting it.
    if (m_rpcConnection && m_waitsForContext)
        m_rpcConnection->removeEventListener(
            services::rpc::events::RPCEvent::APPLICATION_CONTEXT, this, &LumacutCameraController::onApplicationContextLoaded);
}

void LumacutCameraController::construct()
{
    auto throttle = std::make_shared<foundation::kernel::throttle::ThrottleManager>();
    throttle->setThrottleDispatcher(&m_root);
    foundation::kernel::throttle::ThrottleManagerRegistry::setInstance(throttle);
    throttle->registerThrottleHandlingObject(shared_from_this());

    // This has to be set before the next step, since createCMSController() dereferences it.
    m_rpcConnection = &services::rpc::RPCConnection::getInstance();
    m_cmsController = createCMSController();
    // The root needs its context now, because the sign-out listener at the end of this method is
    // attached to whatever m_root.context() returns.
    m_root.setContext(m_cmsController->context());

    auto session = std::make_shared<applications::cms::session::StageSessionManager>(*m_rpcConnection);
    // The callbacks hold a weak pointer because this controller owns the session manager: a strong
    // one stored there would keep both alive for good. A callback that comes after the controller
    // is gone does nothing.
    std::weak_ptr<LumacutCameraController> weak = shared_from_this();
    session->setResumeCallback([weak] {
        if (auto self = weak.lock())
            self->onLogin();
    });
    session->setCancelCallback([weak] {
        if (auto self = weak.lock())
            self->onCancel();
    });
    m_sessionManager = session;
    Logger::getInstance(this).debug("Session manager made");

    m_root.addEventListener(platform::ui::UIComponent::PRE_INIT, this, &LumacutCameraController::onPreinitialize);
    m_root.addEventListener(platform::ui::UIComponent::INIT, this, &LumacutCameraController::onInitialize);
    if (auto context = m_root.context())
        context->addEventListener(LumacutCameraConstants::SIGN_OUT, this, &LumacutCameraController::onSignOut);
}

std::shared_ptr<CMSController> LumacutCameraController::createCMSController()
{
    return CMSController::create(*m_rpcConnection);
}

void LumacutCameraController::onPreinitialize(platform::core::Event&)
{
    configure();
}

// Fills the root's parameters first and then the static settings of other classes. Some parameters
// are read back later, the host name below and the themes address in init(), so they must be set
// before those reads.
void LumacutCameraController::configure()
{
    using projects::cinefoldMobile::utils::LumacutCameraSettings;
    // There may be no configurator registered; the instance name is then empty.
    const auto& configurator = foundation::kernel::instance::InstanceConfiguratorRegistry::instance();
    m_root.setParameter("INSTANCE_NAME", configurator ? configurator->instanceName() : std::string());
    m_root.setParameter("CLIENT_VERSION", CLIENT_VERSION);
    m_root.setParameter("AMF_CHANNEL_URL", HOST + "/blaze/amf");
    m_root.setParameter("AMF_CHANNEL_ID", AMF_CHANNEL_ID);
    m_root.setParameter("MARKETPLACE_ID", number(MARKETPLACE_ID));
    m_root.setParameter("HOST_NAME", HOST);
    m_root.setParameter("LOCAL_FOLDER", "");
    // An empty base gives an empty parameter instead of a bare path, and init() takes the empty
    // value to mean there are no themes to load.
    m_root.setParameter("THEMES_CLIPART_URL", THEMES_BASE.empty() ? std::string() : THEMES_BASE + THEMES_PATH);
    m_root.setParameter("CLIPART_ID", number(CLIPART_ID));
    m_root.setParameter("CLOUDFRONT_CLIPART_URL", CLIPART_BASE.empty() ? std::string() : CLIPART_BASE + CLIPART_PATH);

    kernel::assets::AssetObject::hostName = HOST;
    kernel::assets::AssetObject::ADD_HOST_NAME = false;
    applications::cms::session::SessionManager::RECONNECT_TIME = 0;
    kernel::content::MediaClip::CORRECT_POSITION = false;

    initializeCaptionManager();
    configureLog();

    // Pictures are decoded as they arrive; content from bytes is shown like content from addresses,
    // and no code it carries is run.
    auto loaderContext = std::make_shared<kernel::assets::LoaderContext>();
    loaderContext->imageDecodingPolicy = "onLoad";
    loaderContext->allowCodeImport = false;
    kernel::assets::AssetManager::LOADER_CONTEXT = loaderContext;
    // Both loaders get the same object, so a later change to its policy applies to the two of
    // them.
    kernel::assets::AssetManager::BYTE_LOADER_CONTEXT = loaderContext;
    kernel::assets::AssetManager::VISTREL_GIF_HACK = true;

    applications::cinefold::gui::Settings::HEADER_HEIGHT = static_cast<uint32_t>(LumacutCameraSettings::HEADER_HEIGHT);
    applications::cinefold::gui::Settings::MEDIA_PLAYER_WIDTH = 520;

    foundation::applications::cms::logging::WebStatsEventTracker::setPrefix(ANALYTICS_PREFIX);
    foundation::applications::cms::logging::WebStatsEventTracker::setMobileGATracker(
        std::make_shared<foundation::applications::cms::logging::MobileGATracker>(ANALYTICS_ACCOUNT_ID));

    using application::fileUploader::enums::FileUploadServer;
    const std::string host = m_root.parameter("HOST_NAME");
    // The choice is a case-sensitive substring search: a host with "test" anywhere in it selects
    // the test server, while any other host, or an empty one, selects the regular one.
    FileUploadServer::UPLOAD_SERVER = !host.empty() && host.find("test") != std::string::npos
        ? FileUploadServer::TEST_LUMACUT_UPLOAD_SERVER
        : FileUploadServer::LUMACUT_UPLOAD_SERVER;
    FileUploadServer::installForEventTracker();
}

void LumacutCameraController::initializeCaptionManager()
{
    using foundation::kernel::captions::CaptionManager;
    CaptionManager::setResourceManager(std::make_shared<foundation::kernel::captions::PlatformResourceManager>());
    CaptionManager::setResourceBundleNames(BUNDLES());
    CaptionManager::setLocale(LOCALE);
}

void LumacutCameraController::configureLog()
{
    auto target = std::make_shared<applications::cms::logging::LogTarget>();
    const auto& configurator = foundation::kernel::instance::InstanceConfiguratorRegistry::instance();
    // The target is named before it is attached to the logger, with an empty name when no
    // configurator is registered.
    target->setName(configurator ? configurator->instanceName() : std::string());
    auto& logger = Logger::getInstance();
    logger.addTarget(target);
    target->configureGlobalErrorHandling(platform::runtime::Application::getInstance());
    logger.setLogLevel(Logger::DEBUG);
    logger.addTarget(std::make_shared<platform::logging::ConsoleTarget>());
}

void LumacutCameraController::onInitialize(platform::core::Event&)
{
    login(false);
}

// The flag is false for the first login at start-up and true after a sign-out; it is handed on to
// the form.
void LumacutCameraController::login(bool relogin)
{
    auto* session = m_sessionManager.get();
    if (!session)
        return;
    session->showLoginForm("", true, true, relogin);
    Logger::getInstance(this).info("Login form shown");
}

void LumacutCameraController::onLogin()
{
    // Clearing the callback makes it serve one sign-in only, so a further resume does not start
    // the preparation again. onSignOut() puts it back.
    m_sessionManager->setResumeCallback(nullptr);
    Logger::getInstance(this).info("Signed in");
    if (auto& loading = applications::cms::loading::LoadingFactory::instance()->loading())
        loading->block(LOADING_MESSAGE);
    // The flag keeps the listener from being added twice when a request is already pending. The
    // listener goes in before the request is sent, so the answer cannot slip by.
    if (!m_waitsForContext) {
        m_waitsForContext = true;
        m_rpcConnection->addEventListener(
            services::rpc::events::RPCEvent::APPLICATION_CONTEXT, this, &LumacutCameraController::onApplicationContextLoaded);
    }
    m_rpcConnection->getApplicationContext();
}

void LumacutCameraController::onApplicationContextLoaded(platform::core::Event&)
{
    // One answer ends the wait: the flag and the listener are cleared together, so the destructor
    // has nothing left to remove and the next sign-in can register afresh.
    m_waitsForContext = false;
    m_rpcConnection->removeEventListener(
        services::rpc::events::RPCEvent::APPLICATION_CONTEXT, this, &LumacutCameraController::onApplicationContextLoaded);
    init();
}

// Runs once for each loaded context, so m_initCount is 1 after the first sign-in and 2 after
// signing out and in again.
void LumacutCameraController::init()
{
    ++m_initCount;
    m_cmsController->init();
    const std::string themes = m_root.parameter("THEMES_CLIPART_URL");
    if (!themes.empty())
        applications::cinefold::managers::ThemesManager::getInstance().loadThemesClipart(themes);
}

void LumacutCameraController::onSignOut(platform::core::Event&)
{
    m_rpcConnection->disconnect();
    std::weak_ptr<LumacutCameraController> weak = shared_from_this();
    // onLogin() cleared this callback, so it must be set again before the form is shown; otherwise
    // the new sign-in would not lead on to the context request.
    m_sessionManager->setResumeCallback([weak] {
        if (auto self = weak.lock())
            self->onLogin();
    });
    login(true);
}

// Cancelling the login leaves the application only while the connection holds no application
// context; with one present, the cancel is ignored.
void LumacutCameraController::onCancel()
{
    if (!m_rpcConnection->applicationContext())
        if (auto mobile = m_root.mobileController())
            mobile->exitApplication();
}

void LumacutCameraController::handleThrottle(const std::string& state)
{
    // Throttling needs the frame rate and mouse switches of a UI application; with any other kind
    // of root the state change is ignored.
    auto* app = dynamic_cast<platform::ui::Application*>(&m_root);
    if (!app)
        return;
    if (state == platform::runtime::ThrottleEvent::STATE_THROTTLE) {
        app->setMouseEnabled(false);
        app->setMouseChildren(false);
        // Only the first throttle saves the rate. At 30 frames, throttling stores 30 and sets 1; a
        // second throttle finds the flag set and keeps 30, where saving again would store 1.
        // Resuming then restores 30.
        if (!m_throttled) {
            m_frameRateBeforeThrottle = app->frameRate();
            m_throttled = true;
        }
        app->setFrameRate(1);
    } else if (state == platform::runtime::ThrottleEvent::STATE_RESUME) {
        app->setMouseEnabled(true);
        app->setMouseChildren(true);
        // A resume without an earlier throttle has no saved rate, so it only turns the mouse back
        // on. A saved rate of zero is not written back either.
        if (m_throttled) {
            m_throttled = false;
            if (m_frameRateBeforeThrottle > 0)
                app->setFrameRate(m_frameRateBeforeThrottle);
        }
    }
}

void LumacutCameraController::errorCallback()
{
    if (auto mobile = m_root.mobileController())
        mobile->exitApplication();
}

}  // namespace camera::controllers
