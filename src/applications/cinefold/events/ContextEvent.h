/*
 * Defines a notice that marks the start or end of a drag, a trim or playback. The type string
 * tells which of the six moments it is, and two public fields carry optional details that a clone
 * takes along.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace applications::cinefold::events {

// Raised on the workspace context when a drag, a trim or playback begins or ends.
class ContextEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.events::ContextEvent", platform::core::Event)
public:
    static inline const std::string STATE_DRAGGING_START = "stateDraggingStart";
    static inline const std::string STATE_DRAGGING_END = "stateDraggignEnd";
    static inline const std::string STATE_TRIMMING_START = "stateTrimmingStarted";
    static inline const std::string STATE_TRIMMING_END = "stateTrimmingEnd";
    // The text differs from the constant's name here, so compare with the constant and not with a
    // string typed by hand.
    static inline const std::string STATE_PLAYBACK_START = "statePlayingStart";
    static inline const std::string STATE_PLAYBACK_END = "statePlayingEnd";

    explicit ContextEvent(std::string type, platform::core::Variant data = {}, std::string ownerType = {});

    std::shared_ptr<platform::core::Event> clone() const override;

    // An empty variant unless the raiser passes a value.
    platform::core::Variant data;
    std::string ownerType;
};

}  // namespace applications::cinefold::events
