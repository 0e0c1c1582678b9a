#include "applications/cms/session/SessionManager.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/enums/SSOAuthTypes.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/models/DashboardState.h"

#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetObject.h"
#include "platform/core/Error.h"
#include "platform/core/EventTypes.h"
#include "platform/core/Text.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLVariables.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Timer.h"
#include "platform/store/ISecureStore.h"
#include "platform/ui/UIComponent.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "platform/xml/XMLParseResult.h"
#include "services/rpc/TokenRegistry.h"
#include "services/rpc/RPCKeepAlive.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <algorithm>
#include <cmath>

namespace applications::cms::session {

using foundation::applications::cms::logging::HostEnvironment;
using foundation::applications::cms::logging::WebStatsEventTracker;
using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using platform::core::Event;
using platform::core::EventTypes;
using platform::core::PropertyChangeEvent;
using platform::core::Variant;
using services::rpc::events::RPCEvent;

namespace {

const std::string OP_RESUME_SESSION = "resumeSession";
const std::string SSO_AUTH_TYPE = "ssoAuthType";

const std::string TYPE_NONE = "none";
const std::string TYPE_ERROR = "error";
const std::string TYPE_INFO = "info";

std::string caption(const std::string& key, const std::vector<Variant>& parameters = {})
{
    return CaptionManager::getCaption(key, {}, parameters);
}

std::shared_ptr<platform::store::ISecureStore> secureStore()
{
    return platform::runtime::Services::get<platform::store::ISecureStore>();
}

// The text with every occurrence of the secret (as typed and as sent in a query) masked.
std::string withoutSecret(std::string text, const std::string& secret)
{
    if (secret.empty())
        return text;
    for (const std::string& form : {secret, platform::core::encodeURIComponent(secret)}) {
        for (auto at = text.find(form); at != std::string::npos; at = text.find(form, at + 3))
            text.replace(at, form.size(), "***");
    }
    return text;
}

// Only the two fault kinds below may be answered by a silent resume.
bool allowsSilentResume(const std::string& reasonKey)
{
    return reasonKey == "SessionFault_SessionExpired" || reasonKey == "SessionFault_LoggedOut";
}

}  // namespace

SessionManager::SessionManager(
    RPCConnection& connection, ICMSContextPtr context, std::shared_ptr<IExportManager> exportManager, bool autoLogin)
    : m_rpcConnection(&connection),
      m_context(std::move(context)),
      m_exportManager(std::move(exportManager)),
      m_autoLogin(autoLogin)
{
    start();
}

SessionManager::~SessionManager()
{
    stop();
    closeLoginLoaders();
    if (m_resumeTimer) {
        m_resumeTimer->removeEventListener(platform::runtime::TimerEvent::TIMER, this, &SessionManager::onResumeTimer);
        m_resumeTimer->stop();
    }
    rpcConnection().removeEventListener(RPCEvent::SESSION_RESUMED, this, &SessionManager::onSessionResumedEvent);
    rpcConnection().removeEventListener(RPCConnection::FAULT, this, &SessionManager::onConnectionFault);
    rpcConnection().removeEventListener(RPCConnection::COMPLETE, this, &SessionManager::onConnectionComplete);
    rpcConnection().removeEventListener(RPCEvent::APPLICATION_CONTEXT, this, &SessionManager::onSSOConnected);
    if (auto component = m_listenedForm.lock())
        component->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &SessionManager::onLoginPropertyChange);
}

void SessionManager::start()
{
    auto& connection = rpcConnection();
    connection.addEventListener(RPCEvent::SESSION_EXPIRED, this, &SessionManager::onSessionExpired);
    connection.addEventListener(RPCEvent::SESSION_STOLEN, this, &SessionManager::onSessionStolen);
    connection.addEventListener(RPCEvent::NET_LOSS, this, &SessionManager::onNetLoss);
    connection.addEventListener(RPCEvent::LOGGED_OUT, this, &SessionManager::onLoggedOutEvent);
    connection.addEventListener(RPCEvent::TIMED_OUT, this, &SessionManager::onTimedOut);
    connection.addEventListener(RPCEvent::CHANNEL_DISCONNECTED, this, &SessionManager::onChannelDisconnected);
    connection.addEventListener(RPCEvent::RPC_CONNECTION_FAILED, this, &SessionManager::onConnectionFailed);
}

void SessionManager::stop()
{
    auto& connection = rpcConnection();
    connection.removeEventListener(RPCEvent::SESSION_EXPIRED, this, &SessionManager::onSessionExpired);
    connection.removeEventListener(RPCEvent::SESSION_STOLEN, this, &SessionManager::onSessionStolen);
    connection.removeEventListener(RPCEvent::NET_LOSS, this, &SessionManager::onNetLoss);
    connection.removeEventListener(RPCEvent::LOGGED_OUT, this, &SessionManager::onLoggedOutEvent);
    connection.removeEventListener(RPCEvent::TIMED_OUT, this, &SessionManager::onTimedOut);
    connection.removeEventListener(RPCEvent::CHANNEL_DISCONNECTED, this, &SessionManager::onChannelDisconnected);
    connection.removeEventListener(RPCEvent::RPC_CONNECTION_FAILED, this, &SessionManager::onConnectionFailed);
}

// ---- login form ----

std::shared_ptr<forms::ILoginForm> SessionManager::loginForm() const
{
    auto factory = formFactory();
    return factory ? factory->loginForm() : nullptr;
}

std::string SessionManager::parameter(const std::string& name) const
{
    auto root = CMSApplication::root();
    return root ? root->parameter(name) : std::string();
}

void SessionManager::listenToLoginForm(const std::shared_ptr<forms::ILoginForm>& form)
{
    if (auto previous = m_listenedForm.lock())
        previous->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &SessionManager::onLoginPropertyChange);
    m_listenedForm.reset();
    auto component = form ? form->formComponent() : nullptr;
    if (!component)
        return;
    component->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &SessionManager::onLoginPropertyChange);
    m_listenedForm = component;
}

void SessionManager::setLoginFormEnabled(const std::shared_ptr<forms::ILoginForm>& form, bool enabled)
{
    if (auto component = form->formComponent())
        component->setEnabled(enabled);
}

void SessionManager::showLoginForm(const std::string& description, bool allowUsername, bool isHashed, bool relogin)
{
    if (auto& loading = loading::LoadingFactory::instance()->loading())
        loading->setAlpha(0.3);
    auto& connection = rpcConnection();
    if (!connection.applicationContext())
        m_firstTimeLogin = true;

    LoginTokenPtr token;
    if (relogin) {
        // Signed out: nothing may go out on the closed session until the next sign-in resumes it.
        if (m_stopActiveRequests)
            handleStopActiveRequests();
        token = std::make_shared<LoginToken>("", "", true, isHashed);
    } else {
        auto store = secureStore();
        if (!m_storeUserPassword && store)
            store->setItem(AUTH_RECORD, PASSWORD_KEY, "");
        std::string storedUser = store ? store->getItem(AUTH_RECORD, USERNAME_KEY) : std::string();
        std::string storedPassword = store ? store->getItem(AUTH_RECORD, PASSWORD_KEY) : std::string();
        std::string username = storedUser;
        if (!m_firstTimeLogin && connection.applicationContext())
            username = connection.applicationContext()->userName();
        bool remember = !storedUser.empty() && !storedPassword.empty();
        token = std::make_shared<LoginToken>(username, storedPassword, remember, isHashed);
    }

    auto form = loginForm();
    if (!form) {
        CustomLogger::getInstance(this).warn("No login form to show");
        return;
    }
    listenToLoginForm(nullptr);
    form->setToken(token);
    form->setAllowUsername(allowUsername || m_firstTimeLogin);
    form->setDescription(m_firstTimeLogin ? Variant() : Variant(description));
    form->setType(m_firstTimeLogin ? TYPE_NONE : TYPE_ERROR);
    form->setCanRegister(m_firstTimeLogin);
    form->setAllowConfirmation(true);
    form->setAllowCancelation(m_firstTimeLogin);
    listenToLoginForm(form);
    setLoginFormEnabled(form, true);

    popup(
        form, [this](const Variant& value) { handleLoginHack(value); },
        [this](const Variant& value) { handleLoginCancel(value); }, false);

    if (m_autoLogin && !token->username().empty() && !token->password().empty())
        handleLoginHack(Variant::native(token));
}

void SessionManager::onLoginPropertyChange(PropertyChangeEvent& event)
{
    onLoginUpdated(event);
}

void SessionManager::onLoginUpdated(PropertyChangeEvent&) {}

void SessionManager::handleLoginCancel(const Variant&)
{
    handleCancelAnyForm();
    if (m_cancelCallback)
        m_cancelCallback();
}

void SessionManager::showErrorMessage(const std::string&) {}

void SessionManager::showLoginFormAgain(const std::shared_ptr<forms::ILoginForm>& form)
{
    popup(
        form, [this](const Variant& value) { handleLoginHack(value); },
        [this](const Variant& value) { handleLoginCancel(value); }, true);
}

// ---- sign-in requests ----

void SessionManager::handleLoginHack(const Variant& value)
{
    auto token = value.asNative<LoginToken>();
    auto form = loginForm();
    if (!token && form)
        token = form->token();
    if (!token)
        return;
    if (form) {
        setLoginFormEnabled(form, false);
        form->setAllowConfirmation(false);
        form->setAllowCancelation(false);
        form->setDescription(Variant(caption("SessionFault_Contacting")));
        form->setType(TYPE_INFO);
    }

    closeLoginLoaders();
    m_pendingToken = token;
    m_preLoginLoader = std::make_shared<platform::net::URLLoader>();
    m_preLoginLoader->addEventListener(EventTypes::COMPLETE, this, &SessionManager::onPreLoginComplete);
    m_preLoginLoader->addEventListener(EventTypes::IO_FAILURE, this, &SessionManager::onLoginFailure);
    m_preLoginLoader->addEventListener(EventTypes::SECURITY_FAILURE, this, &SessionManager::onLoginFailure);
    try {
        m_preLoginLoader->load(platform::net::URLRequest(kernel::assets::AssetObject::hostName
            + "/login?marketplaceId=" + platform::core::encodeURIComponent(parameter(ICMSApplication::MARKETPLACE_ID))));
    } catch (const platform::Error&) {
        // The text of the error names the address; it stays out of the log.
        CustomLogger::getInstance(this).warn("Could not send the sign-in request");
        closeLoginLoaders();
        if (form)
            form->setAllowUsername(true);
    }
}

void SessionManager::onPreLoginComplete(Event&)
{
    if (m_preLoginLoader) {
        m_preLoginLoader->removeEventListener(EventTypes::COMPLETE, this, &SessionManager::onPreLoginComplete);
        m_preLoginLoader->removeEventListener(EventTypes::IO_FAILURE, this, &SessionManager::onLoginFailure);
        m_preLoginLoader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &SessionManager::onLoginFailure);
    }
    handleLogin();
}

void SessionManager::handleLogin()
{
    if (!m_pendingToken)
        return;
    const LoginToken& token = *m_pendingToken;
    CustomLogger::getInstance(this).debug("Login user: " + token.username());

    platform::net::URLVariables variables;
    variables.add("marketplaceId", parameter(ICMSApplication::MARKETPLACE_ID));
    variables.add("userName", token.username());
    variables.add("action", "authenticate");
    variables.add("inlineLogin", "true");
    variables.add(token.isHashed() ? "directLogonKey" : "password", token.password());
    std::string instanceName = parameter(ICMSApplication::INSTANCE_NAME);
    if (!instanceName.empty())
        variables.add("instanceName", instanceName);
    platform::net::URLRequest request(kernel::assets::AssetObject::hostName + "/login");
    request.setVariables(std::move(variables));

    m_loginLoader = std::make_shared<platform::net::URLLoader>();
    m_loginLoader->addEventListener(EventTypes::COMPLETE, this, &SessionManager::onLoginComplete);
    m_loginLoader->addEventListener(EventTypes::IO_FAILURE, this, &SessionManager::onLoginFailure);
    m_loginLoader->addEventListener(EventTypes::SECURITY_FAILURE, this, &SessionManager::onLoginFailure);
    try {
        m_loginLoader->load(request);
    } catch (const platform::Error&) {
        CustomLogger::getInstance(this).warn("Could not send the sign-in request");
        closeLoginLoaders();
        if (auto form = loginForm())
            form->setAllowUsername(true);
    }
}

void SessionManager::closeLoginLoaders()
{
    for (auto* slot : {&m_preLoginLoader, &m_loginLoader}) {
        auto loader = std::move(*slot);
        slot->reset();
        if (!loader)
            continue;
        loader->removeEventListener(EventTypes::COMPLETE, this, &SessionManager::onPreLoginComplete);
        loader->removeEventListener(EventTypes::COMPLETE, this, &SessionManager::onLoginComplete);
        loader->removeEventListener(EventTypes::IO_FAILURE, this, &SessionManager::onLoginFailure);
        loader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &SessionManager::onLoginFailure);
        loader->close();
    }
}

bool SessionManager::answerIsSuccess(const std::string& answer)
{
    auto parsed = platform::xml::XMLDocument::parse(answer);
    if (!parsed.ok())
        return false;
    auto root = parsed.document().root();
    if (!root)
        return false;
    auto success = root.elements("success");
    return success.size() == 1 && success.front().text() == "true";
}

void SessionManager::onLoginComplete(Event&)
{
    std::string answer = m_loginLoader ? m_loginLoader->text() : std::string();
    LoginTokenPtr token = std::move(m_pendingToken);
    m_pendingToken.reset();
    closeLoginLoaders();

    if (token && answerIsSuccess(answer)) {
        // Only credentials the server accepted are remembered.
        writeRecord(*token);
        onLoginSuccess();
        return;
    }
    // A page may echo the request; the secret it carried stays out of the log.
    CustomLogger::getInstance(this).debug("Error at login. " + withoutSecret(answer, token ? token->password() : ""));
    if (auto form = loginForm()) {
        form->setDescription(Variant(caption("LoginWindowTryAgain")));
        form->setType(TYPE_ERROR);
        setLoginFormEnabled(form, true);
        form->setAllowConfirmation(true);
    }
    showErrorMessage();
}

void SessionManager::writeRecord(const LoginToken& token)
{
    auto store = secureStore();
    if (!store || !store->isSupported()) {
        CustomLogger::getInstance(this).debug("No secure storage: the sign-in is not remembered");
        return;
    }
    bool stored = store->setItem(AUTH_RECORD, USERNAME_KEY, token.remember() ? token.username() : std::string());
    stored = store->setItem(AUTH_RECORD, PASSWORD_KEY,
                 token.remember() && m_storeUserPassword ? token.password() : std::string())
        && stored;
    if (!stored)
        CustomLogger::getInstance(this).warn("Could not store the sign-in record");
}

void SessionManager::onLoginFailure(Event& event)
{
    onLoginError(event);
}

void SessionManager::onLoginError(Event&)
{
    // The failure's text carries the request address; it is not logged.
    closeLoginLoaders();
    m_pendingToken.reset();
    auto form = loginForm();
    if (!form)
        return;
    CustomLogger::getInstance(this).debug("I/O Error at login.");
    setLoginFormEnabled(form, true);
    form->setDescription(Variant(caption("LoginWindowIOError")));
    form->setType(TYPE_ERROR);
    form->setAllowConfirmation(true);
    form->setAllowCancelation(m_firstTimeLogin);
    gui::forms::IFormPtr asForm = form;
    if (currentForm() != asForm)
        showLoginFormAgain(form);
}

// ---- after the sign-in ----

void SessionManager::onLoginSuccess()
{
    auto& connection = rpcConnection();
    std::string clientId;
    if (auto& remoteObject = connection.remoteObject(); remoteObject && remoteObject->channelSet())
        clientId = remoteObject->channelSet()->clientId();
    CustomLogger::getInstance(this).debug("Remoting client id: " + clientId);
    m_firstTimeLogin = false;

    auto form = loginForm();
    if (connection.connected()) {
        m_resumeSessionCount = 0;
        if (form)
            form->setDescription(Variant(caption("SessionFault_Resuming", {Variant(RECONNECT_TIME)})));
        resumeLater();
        return;
    }
    CustomLogger::getInstance(this).warn("Channel is disconnected, re-initializing connection");
    if (form) {
        form->setDescription(Variant(caption("SessionFault_Contacting")));
        form->setType(TYPE_INFO);
    }
    connection.addEventListener(RPCConnection::COMPLETE, this, &SessionManager::onConnectionComplete);
    connection.init();
}

void SessionManager::onConnectionComplete(Event& event)
{
    rpcConnection().removeEventListener(RPCConnection::COMPLETE, this, &SessionManager::onConnectionComplete);
    onConnectionReady(event);
}

void SessionManager::onConnectionReady(Event&)
{
    resumeLater();
}

void SessionManager::resumeLater()
{
    auto repeats = static_cast<int32_t>(std::lround(RECONNECT_TIME));
    if (repeats <= 0) {
        resume();
        return;
    }
    if (!m_resumeTimer) {
        m_resumeTimer = std::make_unique<platform::runtime::Timer>(1000, repeats);
        m_resumeTimer->addEventListener(platform::runtime::TimerEvent::TIMER, this, &SessionManager::onResumeTimer);
    }
    m_resumeTimer->setRepeatCount(repeats);
    m_resumeTimer->reset();
    m_resumeTimer->start();
}

void SessionManager::onResumeTimer(Event&)
{
    int32_t ticks = m_resumeTimer->currentCount();
    if (auto form = loginForm()) {
        form->setDescription(Variant(caption("SessionFault_Resuming", {Variant(RECONNECT_TIME - ticks)})));
        form->setType(TYPE_INFO);
    }
    if (ticks >= m_resumeTimer->repeatCount()) {
        m_resumeTimer->stop();
        m_resumeTimer->reset();
        resume();
    }
}

void SessionManager::resume()
{
    if (auto& loading = loading::LoadingFactory::instance()->loading())
        loading->setAlpha(1);
    if (auto root = CMSApplication::root())
        root->dispatchEvent(Event::make(CONNECTED));
    if (m_stopActiveRequests) {
        services::rpc::RPCKeepAlive::getInstance().start();
        if (m_context && m_context->dashboardState())
            m_context->dashboardState()->start();
        if (m_exportManager)
            m_exportManager->setPreventPollStatus(false);
    }
    auto& connection = rpcConnection();
    connection.getApplicationContext();

    // Taken out first: each call goes out once, also when a later fault holds calls again.
    std::vector<HeldCall> held = std::move(m_unfinishedCalls);
    m_unfinishedCalls.clear();
    auto& registry = services::rpc::TokenRegistry::instance();
    for (const auto& [oldToken, call] : held) {
        CustomLogger::getInstance(this).debug("Resuming call " + call->operation());
        auto newToken = connection.execute_(call->operation(), call->parameters());
        registry.swapTokens(oldToken, newToken);
    }

    handleCancelAnyForm();
    if (m_resumeCallback)
        m_resumeCallback();
}

// ---- session faults ----

void SessionManager::onSessionExpired(Event&)
{
    fault("SessionFault_SessionExpired", WebStatsEventTracker::EVENT_SESSION_EXPIRED);
}

void SessionManager::onSessionStolen(Event&)
{
    fault("SessionFault_SessionStolen", WebStatsEventTracker::EVENT_SESSION_STOLEN);
}

void SessionManager::onNetLoss(Event&)
{
    fault("SessionFault_NetLoss", WebStatsEventTracker::EVENT_NET_LOSS);
}

void SessionManager::onLoggedOutEvent(Event& event)
{
    if (auto* rpcEvent = dynamic_cast<RPCEvent*>(&event))
        onLoggedOut(*rpcEvent);
    else
        fault("SessionFault_LoggedOut", WebStatsEventTracker::EVENT_CONNECTION_LOST);
}

void SessionManager::onLoggedOut(RPCEvent&)
{
    fault("SessionFault_LoggedOut", WebStatsEventTracker::EVENT_CONNECTION_LOST);
}

void SessionManager::onTimedOut(Event&)
{
    fault("SessionFault_TimeOut", WebStatsEventTracker::EVENT_TIME_OUT);
}

void SessionManager::onChannelDisconnected(Event&)
{
    fault("SessionFault_ChannelDisconnected", WebStatsEventTracker::EVENT_CHANNEL_DISCONNECTED);
}

void SessionManager::onConnectionFailed(Event&)
{
    fault("SessionFault_TimeOut", WebStatsEventTracker::EVENT_TIME_OUT);
}

void SessionManager::fault(const std::string& reasonKey, const std::string& usageEvent, bool allowUsername)
{
    if (auto root = CMSApplication::root())
        root->dispatchEvent(Event::make(DISCONNECTED));
    if (auto& loading = loading::LoadingFactory::instance()->loading())
        loading->unblock(CaptionManager::getCaption("Loading", "LoadingMessages"));
    if (m_stopActiveRequests)
        handleStopActiveRequests();
    holdUnfinishedCalls();

    m_resumeToken.reset();  // a resume under way is answered by this fault
    m_faultReason = reasonKey;
    auto& applicationContext = rpcConnection().applicationContext();
    if (allowsSilentResume(reasonKey) && applicationContext && !applicationContext->resumeSessionKey().empty()
        && canResumeSession()) {
        resumeSession(applicationContext->resumeSessionKey(), false);
    } else {
        askToSignIn(reasonKey, allowUsername);
    }
    WebStatsEventTracker::track(WebStatsEventTracker::CATEGORY_EVENT, usageEvent);
}

void SessionManager::askToSignIn(const std::string& reasonKey, bool allowUsername)
{
    if (auto provider = ssoAuthType())
        showSSONotice(*provider, reasonKey);
    else
        showLoginForm(caption(reasonKey), allowUsername);
}

void SessionManager::handleStopActiveRequests()
{
    if (m_context && m_context->dashboardState())
        m_context->dashboardState()->stop();
    services::rpc::RPCKeepAlive::getInstance().stop();
    if (m_exportManager)
        m_exportManager->setPreventPollStatus(true);
}

void SessionManager::holdUnfinishedCalls()
{
    auto& connection = rpcConnection();
    // Calls held at an earlier fault stay held until they have been sent again: a fault of the resume
    // call itself must not lose them. The manager's own resume attempts are not held. New ones join
    // in the order they were first sent, so that a caller's dependent calls go out again in order.
    std::vector<HeldCall> added;
    for (const auto& entry : connection.unfinishedCalls()) {
        const auto& token = entry.first;
        const auto& call = entry.second;
        if (!call || call->operation() == OP_RESUME_SESSION)
            continue;
        bool known = std::any_of(m_unfinishedCalls.begin(), m_unfinishedCalls.end(),
            [&token](const HeldCall& held) { return held.first == token; });
        if (!known)
            added.emplace_back(token, call);
    }
    std::sort(added.begin(), added.end(),
        [](const HeldCall& a, const HeldCall& b) { return a.second->sequence() < b.second->sequence(); });
    m_unfinishedCalls.insert(m_unfinishedCalls.end(), added.begin(), added.end());
    CustomLogger::getInstance(this).debug(
        "Fault detected. " + std::to_string(m_unfinishedCalls.size()) + " calls need to be recalled after login");
    connection.clearHistory();
}

void SessionManager::resumeSession(const std::string& key, bool flag)
{
    if (!canResumeSession()) {
        CustomLogger::getInstance(this).info("Tried resuming session to many times, resume session is now disabled !!!");
        return;
    }
    ++m_resumeSessionCount;
    CustomLogger::getInstance(this).info("Trying to resume session");
    auto& connection = rpcConnection();
    connection.addEventListener(RPCEvent::SESSION_RESUMED, this, &SessionManager::onSessionResumedEvent);
    connection.addEventListener(RPCConnection::FAULT, this, &SessionManager::onConnectionFault);
    m_resumeToken = connection.resumeSession(key, flag);
}

void SessionManager::onConnectionFault(Event& event)
{
    // A session fault of the resume call has already started the next attempt (see fault); any other
    // fault refuses the resume: the user signs in again and the held calls wait for that.
    auto* faultEvent = dynamic_cast<platform::remoting::FaultEvent*>(&event);
    if (!faultEvent || !m_resumeToken || faultEvent->token() != m_resumeToken)
        return;
    m_resumeToken.reset();
    rpcConnection().removeEventListener(RPCConnection::FAULT, this, &SessionManager::onConnectionFault);
    rpcConnection().removeEventListener(RPCEvent::SESSION_RESUMED, this, &SessionManager::onSessionResumedEvent);
    CustomLogger::getInstance(this).info("Resume session refused: " + faultEvent->fault().faultCode());
    askToSignIn(m_faultReason);
}

void SessionManager::onSessionResumedEvent(Event& event)
{
    onSessionResumed(event);
}

void SessionManager::onSessionResumed(Event&)
{
    m_resumeSessionCount = 0;
    m_resumeToken.reset();
    CustomLogger::getInstance(this).info("Session resumed!!!");
    rpcConnection().removeEventListener(RPCEvent::SESSION_RESUMED, this, &SessionManager::onSessionResumedEvent);
    rpcConnection().removeEventListener(RPCConnection::FAULT, this, &SessionManager::onConnectionFault);
    WebStatsEventTracker::track(WebStatsEventTracker::CATEGORY_EVENT, WebStatsEventTracker::EVENT_RESUME_SESSION);
    resume();
}

std::optional<std::string> SessionManager::ssoAuthType() const
{
    auto& applicationContext = rpcConnection().applicationContext();
    if (!applicationContext)
        return std::nullopt;
    Variant value = applicationContext->getMeta(SSO_AUTH_TYPE);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    std::string text = value.toString();
    if (text.empty() || text == "null")
        return std::nullopt;
    return text;
}

// ---- single-sign-on notice ----

void SessionManager::showSSONotice(const std::string& provider, const std::string& reasonKey)
{
    auto factory = formFactory();
    auto notice = factory ? factory->notificationForm() : nullptr;
    if (!notice) {
        CustomLogger::getInstance(this).warn("No notification form to show");
        return;
    }
    notice->setTitle(caption("SSOFaultLoginTitle"));
    notice->setMessage(caption(m_firstTimeLogin ? "SessionFault_NotLoggedIn" : reasonKey) + " " + caption("SSOHint"));
    notice->setValue(Variant(provider));
    popup(notice, [this](const Variant& value) { handleSSORelogin(value); }, {}, true);
}

void SessionManager::handleSSORelogin(const Variant& value)
{
    auto path = enums::SSOAuthTypes::ssoURLFor(value.toString());
    auto& host = HostEnvironment::getInstance();
    if (!path || !host.hasHostPage())
        return;
    host.callHostPage("openSocialDelegation", {Variant(*path + "?requestCloseAfterLogin=true")});
}

void SessionManager::checkForSSOConnection()
{
    auto& connection = rpcConnection();
    connection.addEventListener(RPCEvent::APPLICATION_CONTEXT, this, &SessionManager::onSSOConnected);
    connection.getApplicationContext();
}

void SessionManager::onSSOConnected(Event&)
{
    rpcConnection().removeEventListener(RPCEvent::APPLICATION_CONTEXT, this, &SessionManager::onSSOConnected);
    handleCancelAnyForm();
    resume();
}

}  // namespace applications::cms::session
