#pragma once

#include "platform/core/Event.h"

#include <string>

namespace applications::cinefold::events {

// The notices of the transition player. "swfTransitionLoaded" travels as a BasicEvent whose detail is the
// transition's logical name; the other two are plain events.
class TransitionEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.events::TransitionEvent", platform::core::Event)
public:
    static inline const std::string SWF_TRANSITION_LOADED = "swfTransitionLoaded";
    static inline const std::string SEEK_COMPLETED = "seekCompleted";
    static inline const std::string SEEK_FAILED = "seekFailed";

    explicit TransitionEvent(std::string type) : Event(std::move(type), false, false) {}
};

}  // namespace applications::cinefold::events
