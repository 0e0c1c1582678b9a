#pragma once

#include <string>

namespace applications::cms::commands {

// The names of the workspace's named commands. "newProject" is shared with the application's own list.
struct Commands {
    static inline const std::string ADD_FOLDER = "addFolder";
    static inline const std::string ADD_MEDIA = "addMedia";
    static inline const std::string ADD_USER = "addUser";
    static inline const std::string ADD_USERS = "addUsers";
    static inline const std::string COPY = "copy";
    static inline const std::string DELETE = "delete";
    static inline const std::string EDIT = "edit";
    static inline const std::string EDIT_ACCOUNT = "editAccount";
    static inline const std::string EDIT_USER = "editUser";
    static inline const std::string DELETE_USER = "deleteUser";
    static inline const std::string EXPORT = "export";
    static inline const std::string EXPORT_TO_YOUTBE = "exportToYoutube";
    static inline const std::string EXPORT_TO_VIMEO = "exportToVimeo";
    static inline const std::string EXPORT_TO_FTP = "exportToFtp";
    static inline const std::string EXPORT_TO_LUMACUT_CHANNEL = "exportToLumacutChannel";
    static inline const std::string FTP_REFRESH = "ftpRefresh";
    static inline const std::string LOGOUT = "logout";
    static inline const std::string MOVE = "move";
    static inline const std::string NEW_PRODUCTION = "newProduction";
    static inline const std::string NEW_PROJECT = "newProject";
    static inline const std::string PREVIEW = "preview";
    static inline const std::string PREVIEW_MEDIA = "preview_media";
    static inline const std::string REFRESH_FOLDER = "refreshFolder";
    static inline const std::string REMOVE_MEDIA = "removeMedia";
    static inline const std::string REMOVE_TIMELINE = "removeTimeline";
    static inline const std::string REMOVE_EXPORT = "removeExport";
    static inline const std::string REMOVE_USER = "removeUser";
    static inline const std::string RENAME_FILE = "renameFile";
    static inline const std::string RENAME_FILE_DIRECT = "renameFileDirect";
    static inline const std::string RENAME_FOLDER_INLINE = "renameFolderInline";
    static inline const std::string REMOVE_FTP_CONNECTION = "removeFtpConnection";
    static inline const std::string RENAME_PROJECT = "renameProject";
    static inline const std::string REFRESH_PROJECT = "refreshProject";
    static inline const std::string REFRESH_PROJECT_USERS = "refreshProjectusers";
    static inline const std::string SEARCH = "search";
    static inline const std::string SEARCH_TAGS = "searchTags";
    static inline const std::string SHARE_TO_INTERNET = "shareToInternet";
    static inline const std::string SHARE = "launchShare";
    static inline const std::string SHARE_COPY = "shareCopy";
    static inline const std::string SHARE_INVITE_LIST_CONTACT_ADD = "shareInviteListContactAdd";
    static inline const std::string SHARE_INVITE_LIST_CONTACT_EDIT = "shareInviteListContactEdit";
    static inline const std::string SHARE_INVITE_LIST_CONTACT_REMOVE = "shareInviteListContactRemove";
    static inline const std::string SHARE_INVITE_LIST_CONTACT_SELECT = "shareInviteListContactSelect";
    static inline const std::string SHARE_INVITE_LIST_CONTACT_SELECT_ALL = "shareInviteListContactSelectAll";
    static inline const std::string SHARE_MEDIA = "shareMedia";
    static inline const std::string UNSHARE_MEDIA = "unShareMedia";
    static inline const std::string SHARE_ON_FACEBOOK = "shareOnFacebook";
    static inline const std::string SHARE_ON_TWITTER = "shareOnTwitter";
    static inline const std::string SHOW_TAG_FILTER = "showTagFilter";
    static inline const std::string SOCIAL_CONNECT = "socialConnect";
    static inline const std::string SOCIAL_DISCONNECT = "socialDisconnect";
    static inline const std::string SOCIAL_REFRESH = "socialRefresh";
    static inline const std::string TAGS = "tags";
    static inline const std::string UPLOAD = "launchUploader";
    static inline const std::string UPLOAD_WITH_BROWSE = "launchUploaderWithBrowse";
    static inline const std::string SEND_VERIFICATION_EMAIL = "sendVerificationEmail";
    static inline const std::string VERIFY_EMAIL = "verifyEmail";
    static inline const std::string DOWNLOAD = "download";
    static inline const std::string HELP = "help";
    static inline const std::string EDIT_FTP_CONNECTION = "editFtpConnection";
    static inline const std::string SHOW_DETAILED_EXPORTS = "showDetailedExports";
    static inline const std::string CREATE_YOUTUBE_CHANNEL = "createYoutubeChannel";
    static inline const std::string SHOW_REVISIONS = "showRevisions";
    static inline const std::string SET_ACTIVE_REVISION = "setActiveRevision";
    static inline const std::string RECORD_AUDIO = "recordAudio";
    static inline const std::string RECORD_VIDEO = "recordVideo";
    static inline const std::string REFRESH_SOCIAL_CONNECTIONS = "refreshSocialConnections";
    static inline const std::string CREATE_MODEL = "createModel";
    static inline const std::string LOAD_COMPLETE_CONTENT = "loadCompleteContent";
    static inline const std::string LOAD_BASIC_CONTENT = "loadBasicContent";
    static inline const std::string LOAD_FULL_CONTENT = "loadFullContent";

    Commands() = delete;
};

}  // namespace applications::cms::commands
