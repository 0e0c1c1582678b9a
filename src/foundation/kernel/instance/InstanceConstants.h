#pragma once

#include <string>

namespace foundation::kernel::instance {

// Names of an installation's settings, and the feature ids.
struct InstanceConstants {
    static inline const std::string APPLICATION_SKIN_URL = "APPLICATIONSKINURL";
    static inline const std::string CLIPART_URL = "CLIPARTURL";
    static inline const std::string CLOSE_URL = "CLOSEAPPREDIRECTURL";
    static inline const std::string LOGO_URL = "CUSTOMERLOGOURL";
    static inline const std::string EXPORT_DEFAULT_DESTINATION = "EXPORTDEFAULTDESTINATION";
    static inline const std::string EXPORT_DESTINATIONS = "EXPORTDESTINATIONS";
    static inline const std::string EXPORT_DEFAULT_RESOLUTION = "EXPORTDEFAULTRESOLUTION";
    static inline const std::string EXPORT_RESOLUTIONS = "EXPORTRESOLUTIONS";
    static inline const std::string EXPORT_MAX_SECS = "EXPORTTIMECAPSECS";
    static inline const std::string FEATURES = "FEATUREIDS";

    static inline const std::string ENABLE_TOOLTIP = "enable_tooltip";
    static inline const std::string AUTO_OPEN_LAST_VIDEO = "auto_open_last_video";
    static inline const std::string USE_PERSONAL_FOLDERS = "use_personal_folders";
    static inline const std::string USE_SHARED_FOLDERS = "use_shared_folders";
    static inline const std::string LAST_USED = "last_used";
    static inline const std::string STARTUP_SCREEN = "startup_screen";
    static inline const std::string AUDIO_RECORDING = "audio_recording";
    static inline const std::string VIDEO_RECORDING = "video_recording";
    static inline const std::string THEMES = "themes";
    static inline const std::string COLOR_CORRECTION = "color_correction";
    static inline const std::string EFFECTS = "effects";
    static inline const std::string AUDIO_PROPERTIES = "audio_properties";
    static inline const std::string TEXT_PROPERTIES = "text_properties";
    static inline const std::string SHARE_FILE = "share_file";
    static inline const std::string DELETE_PERSONAL_FILE = "delete_personal_file";
    static inline const std::string DELETE_CLIP = "delete_clip";
    static inline const std::string ZOOM = "zoom";
    static inline const std::string VERIFY_EMAIL_BEFORE_EXPORT = "verify_email_before_export";
    static inline const std::string SHOW_LEVEL_PURPOSE_SURVEY = "show_level_purpose_survey";
    static inline const std::string SHOW_POST_EXPORT_SURVEY = "show_post_export_survey";
    static inline const std::string USE_PROJECT_NAME_AS_DEFAULT_NAME = "use_project_name_as_default_name";
    static inline const std::string AUTO_SCALE_TIMELINE = "auto_scale_timeline";
    static inline const std::string CAMPAIGN_EXPORT = "campaign_export";
    static inline const std::string CAMPAIGN_EXPORT_DEFAULT_PRIVACY_PUBLIC = "campaign_export_default_privacy_public";
    static inline const std::string ONE_CLICK_EXPORT = "one_click_export";
};

}  // namespace foundation::kernel::instance
