#include "foundation/applications/cms/logging/HostEnvironment.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"

namespace foundation::applications::cms::logging {

namespace {

std::shared_ptr<IHostEnvironment>& installed()
{
    static std::shared_ptr<IHostEnvironment> instance;
    return instance;
}

// Keeps analytics events in the log; no third party receives them.
class LogAnalyticsTracker : public IMobileGATracker {
    PLATFORM_CLASS_NAME("foundation.applications.cms.logging::LogAnalyticsTracker")
public:
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
        int32_t value) override
    {
        utils::logging::CustomLogger::getInstance(this).debug(
            "Analytics event: " + category + " | " + action + " | " + label + " | " + std::to_string(value));
    }
};

}  // namespace

IHostEnvironment& HostEnvironment::getInstance()
{
    auto& instance = installed();
    if (!instance)
        instance = std::make_shared<HostEnvironment>();
    return *instance;
}

void HostEnvironment::setInstance(std::shared_ptr<IHostEnvironment> replacement)
{
    installed() = std::move(replacement);
}

std::shared_ptr<IMobileGATracker> HostEnvironment::createAnalyticsTracker(const std::string&)
{
    return std::make_shared<LogAnalyticsTracker>();
}

}  // namespace foundation::applications::cms::logging
