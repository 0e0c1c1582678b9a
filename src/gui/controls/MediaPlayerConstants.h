/*
 * Supplies strings that are compared by exact text: listener() accepts only PLAY_MEDIA,
 * currentState holds the modes, and a State_ value serves both as a play command's argument and as
 * the stored play state.
 */
#pragma once

#include <string>

namespace gui::controls {

// The player's request names, modes and play states.
struct MediaPlayerConstants {
    static inline const std::string PLAY_MEDIA = "PlayMedia";
    static inline const std::string STOP_MEDIA = "StopMedia";
    static inline const std::string PREVIEW_LOADED = "previewLoaded";
    static inline const std::string NORMAL = "Normal";
    static inline const std::string ADVANCED = "Advanced";
    static inline const std::string PREVIEW = "Preview";
    static inline const std::string STATE_PAUSE = "State_Pause";
    static inline const std::string STATE_PLAY = "State_Play";
    static inline const std::string STATE_STOP = "State_Stop";
};

}  // namespace gui::controls
