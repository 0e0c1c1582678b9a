#pragma once

#include "applications/cms/ICMSContext.h"
#include "applications/cms/IExportManager.h"
#include "applications/cms/controllers/CMSPopupController.h"
#include "applications/cms/session/LoginToken.h"

#include "platform/core/Event.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/core/Variant.h"
#include "services/rpc/OperationToken.h"
#include "services/rpc/RPCConnection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {
class URLLoader;
}
namespace platform::runtime {
class Timer;
}
namespace platform::ui {
class UIComponent;
}
namespace services::rpc::events {
class RPCEvent;
}

namespace applications::cms::session {

// Keeps the user signed in to the content server: shows the login form, signs in through the "/login"
// page, opens the remoting channel when it is closed, and answers the connection's session faults by
// pausing background work, holding the unanswered calls and resuming silently with the session's
// resume key, or by asking the user to sign in again. After every sign-in or resume it restarts the
// background work, asks for the application context and sends every held call again, moving its
// token registry entry to the new call so that the answer reaches the caller that made it.
//
// The sign-in record "lumacutAuth" ("username", "password") lives in the platform's secure store and
// is written only after the server accepted the credentials. Neither the password, its digest nor the
// sign-in address ever reaches a log line or a usage event.
class SessionManager : public controllers::CMSPopupController {
    PLATFORM_CLASS_NAME("applications.cms.session::SessionManager", controllers::CMSPopupController)
public:
    using RPCConnection = services::rpc::RPCConnection;
    using Token = RPCConnection::Token;
    using HeldCall = std::pair<Token, services::rpc::OperationTokenPtr>;
    using Callback = std::function<void()>;

    // Class-wide settings, written once by the application at start.
    static inline int32_t RESUME_SESSION_MAX_COUNT = 10;
    static inline double RECONNECT_TIME = 3;  // seconds of count-down before the resume after a sign-in

    // Dispatched on the application root: "loggedIn" at every resume, "loggedOut" at every fault.
    static inline const std::string CONNECTED = "loggedIn";
    static inline const std::string DISCONNECTED = "loggedOut";

    static inline const std::string AUTH_RECORD = "lumacutAuth";
    static inline const std::string USERNAME_KEY = "username";
    static inline const std::string PASSWORD_KEY = "password";

    // Builds the manager and starts watching the connection's fault events (start).
    explicit SessionManager(RPCConnection& connection, ICMSContextPtr context = nullptr,
        std::shared_ptr<IExportManager> exportManager = nullptr, bool autoLogin = false);
    ~SessionManager() override;
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // Listens to the connection's session fault events; stop removes those listeners.
    void start();
    void stop();

    // Fills and shows the login form; with autoLogin and stored credentials the sign-in starts at once.
    // relogin gives a blank form (after the application's own sign-out).
    void showLoginForm(const std::string& description = {}, bool allowUsername = false, bool isHashed = true,
        bool relogin = false);

    // The host page's callback after a provider sign-in in the page: fetch the context, then resume.
    void checkForSSOConnection();

    bool stopActiveRequests() const { return m_stopActiveRequests; }
    void setStopActiveRequests(bool value) { m_stopActiveRequests = value; }
    const ICMSContextPtr& context() const { return m_context; }
    void setContext(ICMSContextPtr value) { m_context = std::move(value); }
    const std::shared_ptr<IExportManager>& exportManager() const { return m_exportManager; }
    void setExportManager(std::shared_ptr<IExportManager> value) { m_exportManager = std::move(value); }
    const Callback& resumeCallback() const { return m_resumeCallback; }
    void setResumeCallback(Callback value) { m_resumeCallback = std::move(value); }
    const Callback& cancelCallback() const { return m_cancelCallback; }
    void setCancelCallback(Callback value) { m_cancelCallback = std::move(value); }
    bool storeUserPassword() const { return m_storeUserPassword; }
    void setStoreUserPassword(bool value) { m_storeUserPassword = value; }

protected:
    // One session fault: "loggedOut", pause, hold the unanswered calls, then a silent resume, the
    // single-sign-on notice or the login form, and one usage event.
    virtual void fault(const std::string& reasonKey, const std::string& usageEvent, bool allowUsername = false);
    // The connection's "loggedOut".
    virtual void onLoggedOut(services::rpc::events::RPCEvent& event);
    // One silent resume attempt while the count allows it; "sessionResumed" then runs onSessionResumed.
    virtual void resumeSession(const std::string& key, bool flag = false);
    // The connection's "sessionResumed" after resumeSession.
    virtual void onSessionResumed(platform::core::Event& event);
    // Every property change announced by the login form; nothing here.
    virtual void onLoginUpdated(platform::core::PropertyChangeEvent& event);
    // Cancel on the login form: closes the current form, then calls the cancel callback.
    virtual void handleLoginCancel(const platform::core::Variant& value = {});
    // After refused credentials; nothing here.
    virtual void showErrorMessage(const std::string& text = {});
    // The server accepted the credentials: resume now, after the count-down, or once the channel is open.
    virtual void onLoginSuccess();
    // The channel opened after a sign-in ("complete"); the listener is already removed when it runs.
    virtual void onConnectionReady(platform::core::Event& event);
    // The count-down of RECONNECT_TIME seconds on the login form, then resume.
    virtual void resumeLater();
    // A sign-in request failed on the network.
    virtual void onLoginError(platform::core::Event& event);
    // Restarts background work, asks for the application context, sends the held calls again, closes
    // the form and calls the resume callback.
    virtual void resume();

    // The provider the session was signed in through (the context's "ssoAuthType"); none without one.
    std::optional<std::string> ssoAuthType() const;
    RPCConnection& rpcConnection() const { return *m_rpcConnection; }
    // Whether silent resumes may still be tried.
    bool canResumeSession() const { return m_resumeSessionCount < RESUME_SESSION_MAX_COUNT; }

    // OK on the login form: the two sign-in requests.
    void handleLoginHack(const platform::core::Variant& value);

private:
    // Fault handlers of the connection's events.
    void onSessionExpired(platform::core::Event& event);
    void onSessionStolen(platform::core::Event& event);
    void onNetLoss(platform::core::Event& event);
    void onLoggedOutEvent(platform::core::Event& event);
    void onTimedOut(platform::core::Event& event);
    void onChannelDisconnected(platform::core::Event& event);
    void onConnectionFailed(platform::core::Event& event);
    void onSessionResumedEvent(platform::core::Event& event);
    void onConnectionComplete(platform::core::Event& event);
    // A fault of the connection's calls; refuses the resume under way when it answers that.
    void onConnectionFault(platform::core::Event& event);
    // The single-sign-on notice or the login form, for the reason of the fault.
    void askToSignIn(const std::string& reasonKey, bool allowUsername = false);
    void onLoginPropertyChange(platform::core::PropertyChangeEvent& event);

    // The sign-in requests and their answers.
    void handleLogin();
    void onPreLoginComplete(platform::core::Event& event);
    void onLoginComplete(platform::core::Event& event);
    void onLoginFailure(platform::core::Event& event);
    void closeLoginLoaders();
    static bool answerIsSuccess(const std::string& answer);
    void writeRecord(const LoginToken& token);
    void onResumeTimer(platform::core::Event& event);

    void handleStopActiveRequests();
    void holdUnfinishedCalls();
    void showSSONotice(const std::string& provider, const std::string& reasonKey);
    void handleSSORelogin(const platform::core::Variant& value);
    void onSSOConnected(platform::core::Event& event);

    std::shared_ptr<forms::ILoginForm> loginForm() const;
    void listenToLoginForm(const std::shared_ptr<forms::ILoginForm>& form);
    void setLoginFormEnabled(const std::shared_ptr<forms::ILoginForm>& form, bool enabled);
    void showLoginFormAgain(const std::shared_ptr<forms::ILoginForm>& form);
    std::string parameter(const std::string& name) const;

    RPCConnection* m_rpcConnection;
    ICMSContextPtr m_context;
    bool m_stopActiveRequests = true;
    // The held calls by the token their caller holds, in the order they were held.
    std::vector<HeldCall> m_unfinishedCalls;
    bool m_firstTimeLogin = false;
    std::unique_ptr<platform::runtime::Timer> m_resumeTimer;
    std::shared_ptr<IExportManager> m_exportManager;
    Callback m_resumeCallback;
    Callback m_cancelCallback;
    bool m_storeUserPassword = true;
    int32_t m_resumeSessionCount = 0;
    Token m_resumeToken;  // the resume call under way
    std::string m_faultReason;  // the caption key of the last fault
    bool m_autoLogin;

    // The attempt under way: its token and its two requests.
    LoginTokenPtr m_pendingToken;
    std::shared_ptr<platform::net::URLLoader> m_preLoginLoader;
    std::shared_ptr<platform::net::URLLoader> m_loginLoader;
    // The login form component whose property changes reach onLoginUpdated.
    std::weak_ptr<platform::ui::UIComponent> m_listenedForm;
};

}  // namespace applications::cms::session
