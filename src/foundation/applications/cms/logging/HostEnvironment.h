#pragma once

#include "foundation/applications/cms/logging/IHostEnvironment.h"
#include "platform/core/ClassName.h"

#include <memory>
#include <string>

namespace foundation::applications::cms::logging {

// The application's host: no web page around it; capability texts as the start-up code sets them
// from the platform; analytics events recorded in the log at debug level.
class HostEnvironment : public IHostEnvironment {
    PLATFORM_CLASS_NAME("foundation.applications.cms.logging::HostEnvironment")
public:
    static inline const std::string PLAYER_TYPE_DESKTOP = "Desktop";

    // The installed host; a plain HostEnvironment until one is set. Null puts a plain one back.
    static IHostEnvironment& getInstance();
    static void setInstance(std::shared_ptr<IHostEnvironment> replacement);

    bool hasHostPage() const override { return false; }
    void callHostPage(const std::string&, const std::vector<platform::core::Variant>&) override {}
    std::optional<std::string> userAgent() const override { return std::nullopt; }
    std::optional<std::string> browserAppName() const override { return std::nullopt; }

    std::string operatingSystem() const override { return m_operatingSystem; }
    std::string runtimeVersion() const override { return m_runtimeVersion; }
    // This application runs as an installed desktop runtime.
    std::string playerType() const override { return PLAYER_TYPE_DESKTOP; }
    void setOperatingSystem(std::string text) { m_operatingSystem = std::move(text); }
    void setRuntimeVersion(std::string text) { m_runtimeVersion = std::move(text); }

    std::shared_ptr<IMobileGATracker> createAnalyticsTracker(const std::string& accountId) override;

private:
    std::string m_operatingSystem;
    std::string m_runtimeVersion;
};

}  // namespace foundation::applications::cms::logging
