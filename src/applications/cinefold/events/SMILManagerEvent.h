/*
 * Defines the notices of a playing sequence, told apart by their type string alone. Events can be
 * built directly or through a static helper that returns them already in a shared pointer; both
 * leave bubbling and cancelability off by default.
 */
#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace applications::cinefold::events {

// The events of a playing sequence; none carries a payload.
class SMILManagerEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.events::SMILManagerEvent", platform::core::Event)
public:
    static inline const std::string SEQUENCE_LOADING = "sequenceLoading";
    static inline const std::string SEQUENCE_STARTED = "sequenceStarted";
    static inline const std::string SEQUENCE_STOPPED = "sequenceStopped";
    // A pause and a pause for scrubbing are two separate types, so a listener that wants both has
    // to register for both.
    static inline const std::string SEQUENCE_PAUSED = "sequencePaused";
    static inline const std::string SEQUENCE_PAUSED_FOR_SCRUB = "sequencePausedForScrub";
    static inline const std::string UPDATE_PEAK = "updatePeak";
    static inline const std::string FRAME_FETCHED = "frameFetched";

    explicit SMILManagerEvent(std::string type, bool bubbles = false, bool cancelable = false);

    // Returns the concrete type, while clone() returns the base type.
    static std::shared_ptr<SMILManagerEvent> make(std::string type, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<platform::core::Event> clone() const override;
};

}  // namespace applications::cinefold::events
