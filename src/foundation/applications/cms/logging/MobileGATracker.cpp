#include "foundation/applications/cms/logging/MobileGATracker.h"

#include "foundation/applications/cms/logging/HostEnvironment.h"

namespace foundation::applications::cms::logging {

void MobileGATracker::trackEvent(
    const std::string& category, const std::string& action, const std::string& label, int32_t value)
{
    if (!m_tracker)
        m_tracker = HostEnvironment::getInstance().createAnalyticsTracker(m_accountId);
    if (m_tracker)
        m_tracker->trackEvent(category, action, label, value);
}

}  // namespace foundation::applications::cms::logging
