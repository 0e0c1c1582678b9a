#pragma once

#include "applications/cms/session/SessionManager.h"

#include "platform/device/IWebView.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::device {
class WebViewEvent;
}
namespace platform::display {
class Stage;
}
namespace platform::runtime {
class KeyboardEvent;
}

namespace applications::cms::session {

// The session manager of the mobile application: automatic sign-in is on, and the login form's
// provider and registration buttons open the content server's sign-on or self-registration page in
// an embedded web view over the right-hand strip of the stage. The page ends on the final
// resume-session address; its resume key then signs the user in as after an accepted own sign-in,
// resuming the page's server session when the channel has to be opened first. The key is taken only
// from an address on the content server itself (scheme, host and port of HOSTNAME).
class StageSessionManager : public SessionManager {
    PLATFORM_CLASS_NAME("applications.cms.session::StageSessionManager", SessionManager)
public:
    // The content server's base address; empty: the asset host (the remoting channel's server).
    static inline std::string HOSTNAME;
    // The text every final address of a sign-on holds.
    static inline const std::string FINAL_PAGE = "resumeSession.jsp?method=sessionOk&resumeKey";
    static inline const std::string RESUME_KEY = "resumeKey=";

    // The base address in use.
    static std::string hostName();
    // The installation's instance name, "" without an instance configuration.
    static std::string INSTANCE_NAME();
    // The return page of every sign-on, escaped as one URI component.
    static std::string ENDPOINT();
    // The page of each sign-on kind: "google", "facebook", "yahoo" and "register".
    static std::map<std::string, std::string> URLS();

    explicit StageSessionManager(
        RPCConnection& connection, ICMSContextPtr context = nullptr, std::shared_ptr<IExportManager> exportManager = nullptr);
    ~StageSessionManager() override;

    // The web view of the sign-on under way, or null while idle.
    const platform::device::IWebViewPtr& webView() const { return m_stage; }

protected:
    // "stageConnect" from the login form starts a sign-on of the kind it names.
    void onLoginUpdated(platform::core::PropertyChangeEvent& event) override;
    void onSessionResumed(platform::core::Event& event) override;
    // With a key from a sign-on page: resumes that session; otherwise the base count-down.
    void onConnectionReady(platform::core::Event& event) override;
    // A fault ends what a stored key was kept for.
    void fault(const std::string& reasonKey, const std::string& usageEvent, bool allowUsername = false) override;

private:
    void startSignOn(const std::string& kind);
    void handleLocationChange(platform::device::WebViewEvent& event);
    void onKey(platform::runtime::KeyboardEvent& event);
    void stopWatching();
    void closeWebView();
    static bool isOnContentServer(const std::string& address);

    platform::device::IWebViewPtr m_stage;
    std::weak_ptr<platform::display::Stage> m_keyStage;
    std::optional<std::string> m_resumeKey;
};

}  // namespace applications::cms::session
