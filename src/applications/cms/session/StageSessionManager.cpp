#include "applications/cms/session/StageSessionManager.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cinefold/gui/Settings.h"

#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetObject.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/device/WebViewEvent.h"
#include "platform/net/URLOrigin.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"

#include <algorithm>
#include <cctype>

namespace applications::cms::session {

using foundation::utils::logging::CustomLogger;
using platform::device::WebViewEvent;
using platform::runtime::KeyboardEvent;

namespace {

const std::string STAGE_CONNECT = "stageConnect";
const std::string FACEBOOK_MARK = "#_=_";

// The address as it may be logged: nothing of a resume key's value.
std::string loggable(const std::string& address)
{
    const auto key = address.find(StageSessionManager::RESUME_KEY);
    return key == std::string::npos ? address : address.substr(0, key + StageSessionManager::RESUME_KEY.size());
}

}  // namespace

std::string StageSessionManager::hostName()
{
    return HOSTNAME.empty() ? kernel::assets::AssetObject::hostName : HOSTNAME;
}

std::string StageSessionManager::INSTANCE_NAME()
{
    const auto& configurator = foundation::kernel::instance::InstanceConfiguratorRegistry::instance();
    return configurator ? configurator->instanceName() : std::string();
}

std::string StageSessionManager::ENDPOINT()
{
    return platform::core::encodeURIComponent(hostName() + "/cinefold/jsp/resumeSession.jsp?method=initSessionKey");
}

std::map<std::string, std::string> StageSessionManager::URLS()
{
    const std::string host = hostName();
    const std::string tail = "instanceName=" + INSTANCE_NAME() + "&requestedURL=" + ENDPOINT();
    return {
        {"google", host + "/socialdelegation/openid/gmail/sso/auth?" + tail},
        {"facebook", host + "/socialdelegation/facebook/sso/auth?" + tail},
        {"yahoo", host + "/socialdelegation/openid/yahoo/sso/auth?" + tail},
        {"register", host + "/selfReg?method=selfRegistrationForm&" + tail},
    };
}

StageSessionManager::StageSessionManager(
    RPCConnection& connection, ICMSContextPtr context, std::shared_ptr<IExportManager> exportManager)
    : SessionManager(connection, std::move(context), std::move(exportManager), true)
{
}

StageSessionManager::~StageSessionManager()
{
    closeWebView();
}

void StageSessionManager::onLoginUpdated(platform::core::PropertyChangeEvent& event)
{
    if (event.property() != STAGE_CONNECT)
        return;
    startSignOn(event.newValue().toString());
}

void StageSessionManager::startSignOn(const std::string& kind)
{
    if (!platform::device::IWebView::isSupported())
        return;
    const auto urls = URLS();
    const auto page = urls.find(kind);
    if (page == urls.end()) {
        CustomLogger::getInstance(this).warn("Unknown SSO login: " + kind);
        return;
    }
    std::shared_ptr<platform::display::Stage> stage;
    auto root = CMSApplication::root();
    if (auto display = root ? root->rootDisplay() : nullptr; display && display->stage())
        stage = std::dynamic_pointer_cast<platform::display::Stage>(display->stage()->shared_from_this());
    if (!stage) {
        CustomLogger::getInstance(this).warn("No stage to show the SSO login on");
        return;
    }

    // A new sign-on replaces the one under way, and no key of an earlier one serves it.
    closeWebView();
    m_resumeKey.reset();
    m_stage = platform::device::IWebView::create();
    if (!m_stage)
        return;
    m_stage->attach(stage);
    const double width = cinefold::gui::Settings::MEDIA_PLAYER_WIDTH;
    m_stage->setViewPort({stage->stageWidth() - width, 0, width, static_cast<double>(stage->stageHeight())});
    m_stage->addEventListener(WebViewEvent::ADDRESS_CHANGED, this, &StageSessionManager::handleLocationChange);
    m_stage->addEventListener(WebViewEvent::PAGE_LOADED, this, &StageSessionManager::handleLocationChange);
    try {
        m_stage->load(page->second);
    } catch (const platform::Error&) {
        CustomLogger::getInstance(this).warn("Could not open the SSO login: " + kind);
        closeWebView();
        return;
    }
    CustomLogger::getInstance(this).debug("Using SSO login: " + kind + " = " + page->second);

    // The back key closes the page; it reaches the stage in the capture phase, or at the stage itself
    // while nothing has the focus.
    stage->addEventListener(KeyboardEvent::KEY_DOWN, this, &StageSessionManager::onKey, true, 1);
    stage->addEventListener(KeyboardEvent::KEY_DOWN, this, &StageSessionManager::onKey, false, 1);
    m_keyStage = stage;
}

void StageSessionManager::onKey(KeyboardEvent& event)
{
    if (event.keyCode() != KeyboardEvent::BACK)
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
    closeWebView();
}

void StageSessionManager::handleLocationChange(WebViewEvent& event)
{
    const std::string& address = event.location();
    CustomLogger::getInstance(this).debug("Location changed: " + loggable(address));
    if (address.find(FINAL_PAGE) == std::string::npos)
        return;
    if (!isOnContentServer(address)) {
        // Only the content server hands out keys: a final page elsewhere is somebody else's.
        CustomLogger::getInstance(this).warn("Ignored a resume key from another host: " + loggable(address));
        return;
    }
    stopWatching();
    std::string key;
    if (const auto start = address.find(RESUME_KEY); start != std::string::npos)
        key = address.substr(start + RESUME_KEY.size());
    if (const auto mark = key.find(FACEBOOK_MARK); mark != std::string::npos)
        key.erase(mark, FACEBOOK_MARK.size());
    closeWebView();
    // With the channel open the session goes on without the key, which serves nothing later.
    if (rpcConnection().connected())
        m_resumeKey.reset();
    else
        m_resumeKey = std::move(key);
    onLoginSuccess();
}

bool StageSessionManager::isOnContentServer(const std::string& address)
{
    return platform::net::URLOrigin::same(hostName(), address);
}

void StageSessionManager::onConnectionReady(platform::core::Event& event)
{
    if (!m_resumeKey) {
        SessionManager::onConnectionReady(event);
        return;
    }
    const std::string key = std::move(*m_resumeKey);
    m_resumeKey.reset();
    resumeSession(key, true);
}

void StageSessionManager::onSessionResumed(platform::core::Event& event)
{
    SessionManager::onSessionResumed(event);
    m_resumeKey.reset();
}

void StageSessionManager::fault(const std::string& reasonKey, const std::string& usageEvent, bool allowUsername)
{
    m_resumeKey.reset();
    SessionManager::fault(reasonKey, usageEvent, allowUsername);
}

void StageSessionManager::stopWatching()
{
    if (!m_stage)
        return;
    m_stage->removeEventListener(WebViewEvent::ADDRESS_CHANGED, this, &StageSessionManager::handleLocationChange);
    m_stage->removeEventListener(WebViewEvent::PAGE_LOADED, this, &StageSessionManager::handleLocationChange);
}

void StageSessionManager::closeWebView()
{
    if (auto stage = m_keyStage.lock()) {
        stage->removeEventListener(KeyboardEvent::KEY_DOWN, this, &StageSessionManager::onKey, true);
        stage->removeEventListener(KeyboardEvent::KEY_DOWN, this, &StageSessionManager::onKey, false);
    }
    m_keyStage.reset();
    auto view = std::move(m_stage);
    m_stage.reset();
    if (!view)
        return;
    // Closing never fails the sign-in: whatever the view throws is dropped.
    try {
        view->removeEventListener(WebViewEvent::ADDRESS_CHANGED, this, &StageSessionManager::handleLocationChange);
        view->removeEventListener(WebViewEvent::PAGE_LOADED, this, &StageSessionManager::handleLocationChange);
        view->setViewPort({});
        view->dispose();
    } catch (...) {
    }
}

}  // namespace applications::cms::session
