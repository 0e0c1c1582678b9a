#pragma once

#include "foundation/applications/cms/logging/IMobileGATracker.h"
#include "platform/core/ClassName.h"

#include <cstdint>
#include <memory>
#include <string>

namespace foundation::applications::cms::logging {

// The one entry point for web-analytics events: to the installed mobile adapter with the category
// prefix, else to the host page's "trackGAEvent", else nowhere.
class WebStatsEventTracker {
    PLATFORM_CLASS_NAME("foundation.applications.cms.logging::WebStatsEventTracker")
public:
    static inline const std::string WEB_PREFIX = "";
    static inline const std::string MOBILE_PREFIX = "Mobile ";

    static inline const std::string CATEGORY_NAVIGATION = "Navigation";
    static inline const std::string CATEGORY_ACTION = "User action";
    static inline const std::string CATEGORY_EVENT = "Event";
    static inline const std::string CATEGORY_PERFORMANCE = "Performance";

    static inline const std::string NAVIGATION_PROJECTS = "Projects";
    static inline const std::string NAVIGATION_MEDIA_FILES = "Media Files";
    static inline const std::string NAVIGATION_ACCOUNT = "Account";
    static inline const std::string NAVIGATION_IMPORT_MEDIA = "Import media";
    static inline const std::string NAVIGATION_HELP_DASHBOARD = "Help dashboard";
    static inline const std::string NAVIGATION_HELP_EDITOR = "Help editor";

    static inline const std::string ACTION_FILE_UPLOAD_START = "File upload start MB";
    static inline const std::string ACTION_FILE_UPLOAD_FINISH = "File upload finish";
    static inline const std::string ACTION_FILE_UPLOAD_FINISH_COUNT = "Files uploaded";
    static inline const std::string ACTION_EDITOR_START_NEW = "Start editor new";
    static inline const std::string ACTION_EDITOR_START_EDIT = "Start editor edit";
    static inline const std::string ACTION_EDITOR_SAVE_EDIT = "Save edit";
    static inline const std::string ACTION_EDITOR_SAVE_NEW_EDIT = "Save new";
    static inline const std::string ACTION_EDITOR_EXIT_EDITOR = "Exit editor";
    static inline const std::string ACTION_EDITOR_START_VIDEO_WIZARD = "Start VideoWizard";
    static inline const std::string ACTION_EDITOR_END_VIDEO_WIZARD = "End VideoWizard";
    static inline const std::string ACTION_INVITED_FRIENDS = "Invited friends";
    static inline const std::string ACTION_CREATED_PROJECT = "Created project";
    static inline const std::string ACTION_VERIFY_EMAIL = "Verify email";
    static inline const std::string ACTION_EXPORT = "Export";

    static inline const std::string EVENT_LOGIN_OK = "Login ok";
    static inline const std::string EVENT_CONNECTION_LOST = "Lost connection";
    static inline const std::string EVENT_SAVE_SUCCESS = "Save success";
    static inline const std::string EVENT_SAVE_FAILED = "Save failed";
    static inline const std::string EVENT_SESSION_LOST = "Session lost";
    static inline const std::string EVENT_SESSION_EXPIRED = "Session expired";
    static inline const std::string EVENT_SESSION_STOLEN = "Session stolen";
    static inline const std::string EVENT_NET_LOSS = "Net loss";
    static inline const std::string EVENT_TIME_OUT = "Timeout";
    static inline const std::string EVENT_RESUME_SESSION = "Resume session";
    static inline const std::string EVENT_CHANNEL_DISCONNECTED = "Channel disconnected";

    static inline const std::string PERFORMANCE_CALL_DURATION = "Single call duration";
    static inline const std::string PERFORMANCE_BATCH_CALL_DURATION = "Batch call duration";

    static inline const std::string FATAL = "Fatal";
    static inline const std::string ERROR = "Error";
    static inline const std::string WARNING = "Warning";

    static void track(const std::string& category, const std::string& action, const std::string& label = "",
        int32_t value = 0);

    // Put in front of every category, without a separator.
    static void setPrefix(std::string prefix);
    // Installs the mobile adapter; null removes it.
    static void setMobileGATracker(std::shared_ptr<IMobileGATracker> tracker);
};

}  // namespace foundation::applications::cms::logging
