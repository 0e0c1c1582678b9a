/*
 * Defines the string keys under which commands are registered and called, as inline constants that
 * all including sources share without a separate definition.
 */
#pragma once

#include <string>

namespace projects::cinefoldMobile::utils {

// The names of the application's named commands, through which screens, header and controllers meet.
// The workspace's own names are applications::cms::commands::Commands.
struct Commands {
    static inline const std::string CHANGE_VIEW = "changeView";
    static inline const std::string CHOOSE_MEDIA = "chooseMedia";
    // The text differs from the constant's name here, so search for both "pictureCamera" and
    // PHOTO_CAMERA when tracing this command.
    static inline const std::string PHOTO_CAMERA = "pictureCamera";
    static inline const std::string VIDEO_CAMERA = "videoCamera";
    static inline const std::string SIGN_OUT = "signOut";
    static inline const std::string EXIT = "exit";
    static inline const std::string UPDATE_CURRENT_PREVIEW_MODEL = "updateCurrentPreviewModel";
    static inline const std::string UPLOAD = "upload";
    static inline const std::string SHARE = "share";
    static inline const std::string NEW_PROJECT = "newProject";
    // Here too name and text differ: the command travels as "fetchLocalContacts", so a literal
    // "refreshLocalContacts" would not match it.
    static inline const std::string REFRESH_LOCAL_CONTACTS = "fetchLocalContacts";
    static inline const std::string INVITE = "invite";
    static inline const std::string INVITE_EXISTING_USER = "inviteExistingUser";
    static inline const std::string SEARCH_USERS = "searchUsers";
    static inline const std::string SHOW_HELP = "showHelp";
    static inline const std::string CLEAR_PUBLISH = "clearPublish";
    static inline const std::string RECORD_AUDIO_BROWSER = "recordAudioBrowser";
};

}  // namespace projects::cinefoldMobile::utils
