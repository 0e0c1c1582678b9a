#pragma once

#include "foundation/applications/cms/logging/IMobileGATracker.h"
#include "platform/core/ClassName.h"

#include <memory>
#include <string>

namespace foundation::applications::cms::logging {

// Hands analytics events to the platform's web-analytics tracker, made on the first event.
class MobileGATracker : public IMobileGATracker {
    PLATFORM_CLASS_NAME("foundation.applications.cms.logging::MobileGATracker")
public:
    explicit MobileGATracker(std::string accountId) : m_accountId(std::move(accountId)) {}

    void trackEvent(const std::string& category, const std::string& action, const std::string& label = "",
        int32_t value = 0) override;

    const std::string& accountId() const { return m_accountId; }

private:
    std::string m_accountId;
    std::shared_ptr<IMobileGATracker> m_tracker;
};

}  // namespace foundation::applications::cms::logging
