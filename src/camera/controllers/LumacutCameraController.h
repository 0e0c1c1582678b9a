#pragma once

#include "camera/controllers/ILumacutCameraController.h"
#include "foundation/kernel/throttle/IThrottleHandler.h"

#include "platform/core/ClassName.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace applications::cms::session {
class SessionManager;
}
namespace services::rpc {
class RPCConnection;
}

namespace camera {
class ILumacutCamera;
}

namespace camera::controllers {

class CMSController;

// The controller behind the application root: it wires the pause/resume fan-out, the remote
// connection, the workspace controller and the session manager, gives the root its workspace context,
// configures the application at pre-initialisation, shows the login form at initialisation, and after
// each sign-in fetches the application context and starts the workspace and the themes package.
class LumacutCameraController : public ILumacutCameraController,
                                public foundation::kernel::throttle::IThrottleHandler,
                                public std::enable_shared_from_this<LumacutCameraController> {
    PLATFORM_CLASS_NAME("camera.controllers::LumacutCameraController")
public:
    // Fixed values.
    static constexpr double MARKETPLACE_ID = 16409042;
    static constexpr double CLIPART_ID = 18639201;
    static inline const std::string CLIENT_VERSION = "20445";
    static inline const std::string AMF_CHANNEL_ID = "my-amf";
    static inline const std::string LOCALE = "en_US";
    static inline const std::string THEMES_PATH = "/staticzip/20120711/themes_2012_07_11.zip";
    static inline const std::string CLIPART_PATH = "/staticzip/20120511/cloudfront_url_18639201.zip";
    static inline const std::string ANALYTICS_PREFIX = "CameraApp";
    static inline const std::string LOADING_MESSAGE = "Loading";
    static const std::vector<std::string>& BUNDLES();

    // Settings, filled from the settings file before the root is made. The host has no trailing slash.
    static inline std::string HOST;
    static inline std::string THEMES_BASE;
    static inline std::string CLIPART_BASE;
    static inline std::string ANALYTICS_ACCOUNT_ID;

    // Makes the controller for the root and runs its construction steps.
    static std::shared_ptr<LumacutCameraController> create(ILumacutCamera& root);

    explicit LumacutCameraController(ILumacutCamera& root);
    ~LumacutCameraController() override;

    void handleThrottle(const std::string& state) override;

    const std::shared_ptr<CMSController>& cmsController() const { return m_cmsController; }
    const std::shared_ptr<applications::cms::session::SessionManager>& sessionManager() const { return m_sessionManager; }
    // How many times the workspace was started (once per sign-in).
    int initCount() const { return m_initCount; }

    // Ends the application; nothing in the application calls it.
    void errorCallback();

protected:
    virtual std::shared_ptr<CMSController> createCMSController();

    void configure();
    void configureLog();
    void initializeCaptionManager();
    void init();
    void login(bool relogin = false);

private:
    void construct();
    void onPreinitialize(platform::core::Event& event);
    void onInitialize(platform::core::Event& event);
    void onLogin();
    void onApplicationContextLoaded(platform::core::Event& event);
    void onSignOut(platform::core::Event& event);
    void onCancel();

    ILumacutCamera& m_root;
    std::shared_ptr<CMSController> m_cmsController;
    std::shared_ptr<applications::cms::session::SessionManager> m_sessionManager;
    services::rpc::RPCConnection* m_rpcConnection = nullptr;
    bool m_throttled = false;
    double m_frameRateBeforeThrottle = 0;
    bool m_waitsForContext = false;
    int m_initCount = 0;
};

}  // namespace camera::controllers
