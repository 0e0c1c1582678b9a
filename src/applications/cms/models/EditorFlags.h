#pragma once

#include <string>

namespace applications::cms::models {

// Keys of the help flags of the dashboard record.
struct EditorFlags {
    static inline const std::string USER_HAS_UPLOADED_MEDIA = "userHasUploadedMedia";
    static inline const std::string INSERT_PHOTOSTORY = "insertPhotoStory";
    static inline const std::string ADD_AUDIO_TO_TIMELINE = "addAudioToTimeline";
    static inline const std::string ADD_NARRATION_TO_TIMELINE = "addNarrationToTimeline";
    static inline const std::string ADD_VIDEO_TO_TIMELINE = "addVideoToTimeline";
    static inline const std::string TRIM_CLIP = "trimClip";
    static inline const std::string DELETE_CLIP = "deleteClip";
    static inline const std::string UNDO_EDIT = "undoEdit";
    static inline const std::string EDIT_CLIP = "editClip";
    static inline const std::string VIDEO_EXPORTED = "videoExported";
    static inline const std::string ADD_ANOTHER_VIDEO_TO_TIMELINE = "addAnotherVideoToTimeline";
    static inline const std::string ADD_TRANSITION_TO_TIMELINE = "addTransitionToTimeline";
    static inline const std::string SHOW_HELP = "showHelp";
    static inline const std::string SHOW_ZOOM_HELP = "showZoomHelp";
    static inline const std::string ZOOM_HELP_HAS_BEEN_SHOWN = "zoomHelpHasBeenShown";
    static inline const std::string SOCIAL_CONNECTION_SETUP = "socialConnectionSetup";
    static inline const std::string EXPORT_FINISHED = "exportFinished";
};

}  // namespace applications::cms::models
