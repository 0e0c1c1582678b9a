/*
 * Holds the string keys under which player commands are registered and executed.
 * MediaPlayerController::commands() binds handlers to them, and MediaPlayer runs them through the
 * context's command manager. The text must be the same on both sides for a command to be found,
 * which is why both use these constants.
 */
#pragma once

#include <string>

namespace gui::controls {

// The command names of the player's registry.
struct MediaPlayerCommands {
    static inline const std::string PLAY = "play";
    static inline const std::string PLAY_FULLSCREEN = "playFullscreen";
    static inline const std::string STOP = "stop";
    static inline const std::string GO_TO_NEXT_KEYFRAME = "goToNextKeyframe";
    static inline const std::string GO_TO_PREVIOUS_KEYFRAME = "goToPreviousKeyframe";
    static inline const std::string MUTE = "mute";
    static inline const std::string CHANGE_PLAYHEAD = "changePlayhead";
    static inline const std::string CHANGE_PAN = "changePan";
    static inline const std::string CHANGE_VOLUME = "changeVolume";
    // MediaPlayerController::commands() binds no handler to this name or to those after it, so a
    // player that offers them has to register its own.
    static inline const std::string CHANGE_IN_POINT = "changeInPoint";
    static inline const std::string CHANGE_OUT_POINT = "changeOutPoint";
    static inline const std::string BRING_FORWARD = "bringForward";
    static inline const std::string SEND_BACKWARD = "sendBackward";
    static inline const std::string FLIP_VERTICAL = "flipVertical";
    static inline const std::string FLIP_HORIZONTAL = "flipHorizontal";
    static inline const std::string UPDATE_BORDER = "updateBorder";
    static inline const std::string UPDATE_DROP_SHADOW = "updateDropShadow";
    static inline const std::string SNAP_TO_GRID = "snapToGrid";
    static inline const std::string GRID_LINE_TYPE = "gridLineType";
    static inline const std::string UPDATE_GRID_LINE = "updateGridLine";
    static inline const std::string ENABLE_PLAY = "enablePlay";
    static inline const std::string SPLIT = "split";
};

}  // namespace gui::controls
