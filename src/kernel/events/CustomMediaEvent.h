#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace kernel::events {

// The event of every timed media stream: what the stream was doing when it announced the change.
class CustomMediaEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("kernel.events::CustomMediaEvent", platform::core::Event)
public:
    static inline const std::string MEDIA_MARKER_POSITION = "mediaMarkerPosition";
    static inline const std::string MEDIA_POSITION = "mediaPosition";
    static inline const std::string MEDIA_PLAY = "mediaPlay";
    static inline const std::string MEDIA_PAUSE = "mediaPause";
    static inline const std::string MEDIA_STOP = "mediaStop";
    static inline const std::string VOLUME_CHANGE = "volumeChange";
    static inline const std::string PANNING_CHANGE = "panningChange";
    static inline const std::string INFO_CHANGE = "infoChange";
    static inline const std::string MEDIA_ENDED = "mediaEnded";
    static inline const std::string MEDIA_PLAYING_BUFFER_FULL = "mediaPlayingBufferFull";
    static inline const std::string POLICY_CHECK_CHANGED = "policyCheckChanged";

    explicit CustomMediaEvent(std::string type, bool bubbles = false, bool cancelable = false,
        std::string logicalName = {}, bool playing = false, double position = 0, double duration = 0,
        double volume = 1, bool mute = false, double panning = 0);

    static std::shared_ptr<CustomMediaEvent> make(std::string type, std::string logicalName = {},
        bool playing = false, double position = 0, double duration = 0, double volume = 1, bool mute = false,
        double panning = 0);

    std::string logicalName;
    bool playing = false;
    double position = 0;
    double duration = 0;
    double volume = 0;
    bool mute = false;
    double panning = 0;

    std::shared_ptr<platform::core::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace kernel::events
