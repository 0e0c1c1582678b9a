#pragma once

#include <string>

namespace services::rpc::enums {

// Keys of the application-context reply.
struct FlexApplicationContextConstants {
    static inline const std::string LANGUAGE_ID = "languageId";
    static inline const std::string MARKETPLACE_ID = "marketplaceId";
    static inline const std::string USER_ID = "userId";
    static inline const std::string USER_FIRST_NAME = "userFirstName";
    static inline const std::string USER_LAST_NAME = "userLastName";
    static inline const std::string USER_EMAIL = "userEmail";
    static inline const std::string USER_NAME = "userName";
    static inline const std::string USER_ROOT_FOLDER_ID = "userRootFolderId";
    static inline const std::string SERVLET_LOCATION = "servletLocation";
    static inline const std::string CONTENT_SERVLET_URL = "contentServletURL";
    static inline const std::string BINARY_CONTENT_URL = "binaryContentURL";
    static inline const std::string TEXT_CONTENT_URL = "textContentURL";
    static inline const std::string IS_LOCAL_ADMINISTRATOR = "isLocalAdministrator";
    static inline const std::string USER_THUMBNAIL_URL = "userThumbnailURL";
    static inline const std::string USER_EMAIL_VERIFIED = "userEmailVerified";
    static inline const std::string ACCEPTS_SPAM = "acceptsSpam";
    static inline const std::string FILE_UPLOAD_MODE = "FILE_UPLOAD_MODE";
    static inline const std::string USER_EMPLOYER_NAME = "userEmployerName";
    static inline const std::string CINEFOLD_DASHBOARD_STATE = "cinefoldDashboardState";
    static inline const std::string SESSION_ID = "sessionId";
    static inline const std::string RESUME_SESSION_KEY = "resumeSessionKey";
    static inline const std::string USER_PROJECTS_FOLDER_ID = "userProjectsFolderId";
    static inline const std::string USER_MEDIA_FOLDER_ID = "userMediaFolderId";
    static inline const std::string SSO_AUTH_TYPE = "ssoAuthType";

    FlexApplicationContextConstants() = delete;
};

}  // namespace services::rpc::enums
