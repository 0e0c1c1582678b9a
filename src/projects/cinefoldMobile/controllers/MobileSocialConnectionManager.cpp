#include "projects/cinefoldMobile/controllers/MobileSocialConnectionManager.h"

#include "projects/cinefoldMobile/forms/StageWebViewForm.h"

#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/device/WebViewEvent.h"
#include "platform/net/URLOrigin.h"

namespace projects::cinefoldMobile::controllers {

using foundation::utils::logging::CustomLogger;
using platform::core::encodeURIComponent;
using platform::core::Variant;

void MobileSocialConnectionManager::openSocialDelegation(const ConnectionPtr& connection)
{
    const std::string path = connection->delegation();
    const bool slash = !path.empty() && path.front() == '/';
    handleExternalInterface(OPEN_SOCIAL_DELEGATION, hostName() + (slash ? "" : "/") + path);
}

std::optional<std::string> MobileSocialConnectionManager::resumeSessionAddress(const std::string& page) const
{
    const std::string host = hostName();
    const auto server = platform::net::URLOrigin::of(host);
    if (!server || (server->scheme != "https" && server->scheme != "http") || !platform::net::URLOrigin::same(host, page))
        return std::nullopt;
    std::string key;
    if (const auto& workspace = context()) {
        key = workspace->resumeSessionKey();
        if (key.empty() && workspace->applicationContext())
            key = workspace->applicationContext()->resumeSessionKey();
    }
    const auto& configurator = foundation::kernel::instance::InstanceConfiguratorRegistry::instance();
    const std::string instance = configurator ? configurator->instanceName() : std::string();
    return host + RESUME_SESSION_PAGE + "?method=resumeSessionWithURL&sessionKey=" + encodeURIComponent(key)
        + "&instanceName=" + encodeURIComponent(instance) + "&requestedURL=" + encodeURIComponent(page);
}

void MobileSocialConnectionManager::handleExternalInterface(const std::string&, const std::string& argument)
{
    const auto address = resumeSessionAddress(argument);
    if (!address) {
        CustomLogger::getInstance(this).warn("Refused to open a social connection page that is not on the content server: "
            + argument);
        return;
    }
    auto form = std::make_shared<forms::StageWebViewForm>();
    form->setUrl(*address);
    form->setCompleteText("");
    form->setLocationChangeHandler([this, alive = std::weak_ptr<forms::StageWebViewForm>(form)](
                                       platform::device::WebViewEvent& event) {
        if (!alive.expired() && event.location().find(CLOSE_WINDOW) != std::string::npos)
            handleCancelAnyForm();
    });
    // The entry address carries the session key: only the requested page is logged.
    CustomLogger::getInstance(this).debug("Opening social connection page: " + argument);
    auto close = [this](const Variant& value) { handleCancelAnyForm(value); };
    popup(form, close, close);
}

}  // namespace projects::cinefoldMobile::controllers
