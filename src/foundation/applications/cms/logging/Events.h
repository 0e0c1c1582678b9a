#pragma once

#include <string>

namespace foundation::applications::cms::logging {

// Categories and event types of usage events.
class Events {
public:
    static inline const std::string CATEGORY_BLAZE_CALL = "BlazeCalls";
    static inline const std::string CATEGORY_WELCOME_SCREEN = "WelcomeScreen";
    static inline const std::string CATEGORY_MENU = "Menu";
    static inline const std::string CATEGORY_ADD_MEDIA = "AddMedia";
    static inline const std::string CATEGORY_MEDIA_BROWSER = "MediaBrowser";
    static inline const std::string CATEGORY_TIMELINE = "Timeline";
    static inline const std::string CATEGORY_TEXT = "Text";
    static inline const std::string CATEGORY_SHARE = "Share";
    static inline const std::string CATEGORY_ERROR = "Error";
    static inline const std::string CATEGORY_CORE = "Core";
    static inline const std::string CATEGORY_TIME = "Time";

    static inline const std::string EVENT_NEW_VIDEO = "NewVideo";
    static inline const std::string EVENT_SAVE_VIDEO = "SaveVideo";
    static inline const std::string EVENT_SAVE_AS_VIDEO = "SaveAsVideo";
    static inline const std::string EVENT_OPEN_VIDEO = "OpenVideo";
    static inline const std::string EVENT_VIDEO_WIZARD = "VideoWizard";
    static inline const std::string EVENT_ADD_MEDIA = "AddMedia";
    static inline const std::string EVENT_VIEW_HELP = "ViewHelp";
    static inline const std::string EVENT_NAVIGATE_CLIPS = "NavigateClips";
    static inline const std::string EVENT_VIEW_CLIP = "ViewClip";
    static inline const std::string EVENT_ADD_TO_TIMELINE = "AddToTimeline";
    static inline const std::string EVENT_DELETE_CLIP = "DeleteClip";
    static inline const std::string EVENT_SHARE_CLIP = "ShareClip";
    static inline const std::string EVENT_UNSHARE_CLIP = "UnshareClip";
    static inline const std::string EVENT_UNDO = "Undo";
    static inline const std::string EVENT_REDO = "Redo";
    static inline const std::string EVENT_MOVE_CLIP = "MoveClip";
    static inline const std::string EVENT_COPY_CLIP = "CopyClip";
    static inline const std::string EVENT_TRIM_CLIP = "TrimClip";
    static inline const std::string EVENT_SPLIT_CLIP = "SplitClip";
    static inline const std::string EVENT_PLAYBACK_SEQ = "Playback";
    static inline const std::string EVENT_ADJUST_AUDIO = "AdjustAudio";
    static inline const std::string EVENT_ZOOM = "Zoom";
    static inline const std::string EVENT_ZOOM_TO_FIT = "ZoomToFit";
    static inline const std::string EVENT_APPLY_THEME = "ApplyTheme";
    static inline const std::string EVENT_APPLY_COLOR_CORRECTION = "ApplyColorCorrection";
    static inline const std::string EVENT_APPLY_EFFECT = "ApplyEffect";
    static inline const std::string EVENT_SET_VOLUME = "SetVolume";
    static inline const std::string EVENT_CHANGE_FONT = "ChangeFont";
    static inline const std::string EVENT_CHANGE_SIZE = "ChangeSize";
    static inline const std::string EVENT_CHANGE_COLOR = "ChangeColor";
    static inline const std::string EVENT_FORMATTING = "Formatting";
    static inline const std::string EVENT_TEXT = "Typing";
    static inline const std::string EVENT_TRANSFORM = "Transform";
    static inline const std::string EVENT_CONNECT_TO_SOCIAL_NETWORK = "ConnectToSocialNetwork";
    static inline const std::string EVENT_EXPORT = "Export";
    static inline const std::string EVENT_UPLOAD = "Upload";
    static inline const std::string EVENT_CAPTURE_VIDEO = "CaptureVideo";
    static inline const std::string EVENT_CAPTURE_VIDEO_STATUS = "CaptureVideoStatus";
    static inline const std::string EVENT_CAPTURE_AUDIO = "CaptureAudio";
    static inline const std::string EVENT_CAPTURE_AUDIO_STATUS = "CaptureAudioStatus";
    static inline const std::string EVENT_CAPTURE_IMAGE = "CaptureImage";
    static inline const std::string EVENT_CLEAR = "Clear";
    static inline const std::string EVENT_CANCEL = "Cancel";
    static inline const std::string EVENT_CANCEL_ALL = "CancelAll";
    static inline const std::string EVENT_REFRESH = "Refresh";
    static inline const std::string EVENT_PERFORMANCE = "Performance";
};

}  // namespace foundation::applications::cms::logging
