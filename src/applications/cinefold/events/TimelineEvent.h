/*
 * Gathers the type strings of the timeline editor in one event class, together with names for its
 * play states. An event starts with an empty clip list and no track, and a raiser that needs them
 * assigns the public fields after construction and before dispatch. A listener therefore has to
 * allow for both being absent.
 */
#pragma once

#include "kernel/content/MediaClip.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace applications::cinefold::timeline {
// A forward declaration is enough because the event holds just a shared pointer to the container.
class TimelineContainer;
}

namespace applications::cinefold::events {

// The event types and play-state names of the timeline editor.
class TimelineEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.events::TimelineEvent", platform::core::Event)
public:
    static inline const std::string SEQUENCE_LOADED = "sequenceLoaded";
    static inline const std::string EDIT_CLIP = "editClip";
    static inline const std::string CHANGE_RESOLUTION = "changeResolution";
    static inline const std::string GO_TO_NEXT = "goToNext";
    static inline const std::string GO_TO_PREVIOUS = "goToPrevious";
    static inline const std::string GO_TO_END = "goToEnd";
    static inline const std::string ADD_MARKER = "addMarker";
    static inline const std::string DELETE_MARKER = "deleteMarker";
    static inline const std::string SELECT_NEXT_MARKER = "selectNextMarker";
    static inline const std::string SELECT_PREVIOUS_MARKER = "selectPreviousMarker";
    static inline const std::string SELECT_COMBO_MARKER = "selectComboMarker";
    static inline const std::string RECORD_AUDIO = "recordAudio";
    static inline const std::string RECORD_VIDEO = "recordVideo";
    // The spelling style of the values varies from "sequenceLoaded" to "Timeline_Clips_Updated",
    // so a value can't be derived from its constant's name.
    static inline const std::string TIMELINE_CLIPS_UPDATED = "Timeline_Clips_Updated";
    static inline const std::string PLAY_STATE_CHANGED = "playStateChanged";
    // The four State_ values name play states, while PLAY_STATE_CHANGED above is the type that
    // announces a change.
    static inline const std::string STATE_FULL = "State_Full";
    static inline const std::string STATE_NORMAL = "State_Normal";
    static inline const std::string STATE_PAUSE = "State_Pause";
    static inline const std::string STATE_PLAY = "State_Play";
    static inline const std::string MODELS_LOADED = "modelsLoaded";
    static inline const std::string CLIP_SELECTED = "clipSelected";
    static inline const std::string EDITOR_LOADED = "editorLoaded";
    static inline const std::string DROP_REJECTED = "dropRejected";
    static inline const std::string DROP_OVER_REJECTED = "dropOverRejected";
    static inline const std::string TIMELINE_HIGHLIGHT = "timelineHighlight";
    static inline const std::string TIMELINE_HIGHLIGHT_CLEAR = "timelineHighlightClear";
    static inline const std::string CLIP_DELETED = "clipDeleted";

    explicit TimelineEvent(std::string type, bool bubbles = false, bool cancelable = false);

    // The copy carries the type and the switches, neither the clips nor the track.
    std::shared_ptr<platform::core::Event> clone() const override;

    // Shared pointers, so a listener sees the same clip objects as the raiser.
    std::vector<kernel::content::MediaClipPtr> timelineClips;
    // Null until the raiser assigns it; check before use.
    std::shared_ptr<timeline::TimelineContainer> timeline;
};

}  // namespace applications::cinefold::events
