#pragma once

#include "platform/core/ClassName.h"

#include <memory>
#include <optional>
#include <string>

namespace foundation::applications::cms::logging {

// The browser of the host page, read once from its user-agent text; unset without a host page.
class BrowserDetector {
    PLATFORM_CLASS_NAME("foundation.applications.cms.logging::BrowserDetector")
public:
    // Made on first use.
    static BrowserDetector& instance();
    // Forgets the detector, so that the next use detects again.
    static void reset();

    const std::optional<std::string>& userAgent() const { return m_userAgent; }
    const std::optional<std::string>& browserName() const { return m_browserName; }
    const std::optional<std::string>& browserVersion() const { return m_browserVersion; }

    // The text, or "null" when unset.
    static std::string textOf(const std::optional<std::string>& value) { return value ? *value : "null"; }

private:
    BrowserDetector() = default;
    void detect();

    std::optional<std::string> m_userAgent;
    std::optional<std::string> m_browserName;
    std::optional<std::string> m_browserVersion;
};

}  // namespace foundation::applications::cms::logging
