#pragma once

#include "foundation/applications/cms/logging/IMobileGATracker.h"
#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation::applications::cms::logging {

// What usage and analytics reports need of the host: the hosting web page when there is one, the
// runtime's capability texts and the platform's web-analytics tracker.
class IHostEnvironment {
public:
    virtual ~IHostEnvironment() = default;

    virtual bool hasHostPage() const = 0;
    // Calls a function of the host page; nothing without a page.
    virtual void callHostPage(const std::string& function, const std::vector<platform::core::Variant>& args) = 0;
    // The browser's user-agent text and application name, as the host page answers them.
    virtual std::optional<std::string> userAgent() const = 0;
    virtual std::optional<std::string> browserAppName() const = 0;

    // The operating system's name and version, and the runtime's version text.
    virtual std::string operatingSystem() const = 0;
    virtual std::string runtimeVersion() const = 0;
    // The kind of runtime: "Desktop" for an installed application runtime.
    virtual std::string playerType() const = 0;

    // Makes the platform's web-analytics tracker for an account.
    virtual std::shared_ptr<IMobileGATracker> createAnalyticsTracker(const std::string& accountId) = 0;
};

}  // namespace foundation::applications::cms::logging
