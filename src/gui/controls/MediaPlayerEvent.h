#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace gui::controls {

// An event of the single-clip player, with one free payload.
class MediaPlayerEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("gui.controls::MediaPlayerEvent", platform::core::Event)
public:
    static inline const std::string UPDATE_TRIM_POINTS_PERCENTAGE = "updateTrimPointsPercentage";
    static inline const std::string UPDATE_PROGRESS_PERCENTAGE = "updateProgressPercentage";
    static inline const std::string UPDATE_PRELOADER = "updatePreloader";
    static inline const std::string VOLUME_CHANGED = "volumeChanged";
    static inline const std::string PAN_CHANGED = "panChanged";
    static inline const std::string TIME_CHANGED = "timeChanged";
    static inline const std::string CURRENT_STATE_CHANGED = "currentStateChanged";
    static inline const std::string ENABLED_CHANGED = "enabledChanged";
    static inline const std::string VIDEO_CHANGED = "videoChanged";
    static inline const std::string SOUND_CHANGED = "soundChanged";
    static inline const std::string IMAGE_CHANGED = "imageChanged";
    static inline const std::string PLAY_STATE_CHANGED = "playStateChanged";
    static inline const std::string MUTE_ENABLED = "muteEnabled";
    static inline const std::string IN_POINT_ENABLED = "inPointEnabled";
    static inline const std::string OUT_POINT_ENABLED = "outPointEnabled";
    static inline const std::string MULTIPLE_LAYERS = "multipleLayers";
    static inline const std::string REMOVE = "remove";
    static inline const std::string UPDATE_NO_MEDIA = "updateNoMedia";
    static inline const std::string UPDATE_SVG = "updateSVG";
    static inline const std::string UPDATE = "update";
    static inline const std::string SPLIT = "split";
    static inline const std::string IN_POINT_PERCENTAGE_CHANGED = "inPointPercentageChanged";
    static inline const std::string OUT_POINT_PERCENTAGE_CHANGED = "outPointPercentageChanged";
    static inline const std::string PLAYHEAD_CHANGED = "playheadChanged";
    static inline const std::string SPLIT_ENABLED = "splitEnabled";
    static inline const std::string CHANGE_PLAYHEAD = "changePlayhead";
    static inline const std::string REMOVE_PREVIEW = "removePreview";

    explicit MediaPlayerEvent(std::string type, platform::core::Variant object = nullptr, bool bubbles = false,
        bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), object(std::move(object))
    {
    }

    static std::shared_ptr<MediaPlayerEvent> make(std::string type, platform::core::Variant object = nullptr)
    {
        return std::make_shared<MediaPlayerEvent>(std::move(type), std::move(object));
    }

    platform::core::Variant object;

    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<MediaPlayerEvent>(type(), object, bubbles(), cancelable());
    }
};

}  // namespace gui::controls
