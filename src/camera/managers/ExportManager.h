#pragma once

#include "applications/cinefold/controllers/ExportManager.h"

#include <string>

namespace camera::managers {

// The application's export manager: requests go out at once, notices close at once, every job that
// ends is announced with "complete" on its token and dropped, and polling slows while throttled.
class ExportManager : public applications::cinefold::controllers::ExportManager {
    PLATFORM_CLASS_NAME("camera.managers::ExportManager", applications::cinefold::controllers::ExportManager)
public:
    static inline const double THROTTLED_POLL_INTERVAL = 30000;

    using applications::cinefold::controllers::ExportManager::ExportManager;

    // "throttle" slows polling, "resume" restores it; other states change nothing.
    void handleThrottle(const std::string& state);

    void handleEnsureEmailVerificationBeforeExport(const platform::core::Variant& token) override;

protected:
    void onExportMessage(platform::core::Event& answer) override;
    void onExportStatusComplete(platform::core::Event& event) override;
};

}  // namespace camera::managers
