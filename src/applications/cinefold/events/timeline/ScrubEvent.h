#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace applications::cinefold::events {

// A time under the pointer while the playhead or the ruler is dragged.
class ScrubEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.events::ScrubEvent", platform::core::Event)
public:
    static inline const std::string ON_SCRUBBING = "onScrubbing";
    static inline const std::string ON_SCRUB_POSITION_CHANGED = "onScrubPositionChanged";
    static inline const std::string ON_SCRUB_END = "onScrubEnd";

    // The position in ms; a negative or non-finite one counts as 0.
    explicit ScrubEvent(std::string type, double position = 0, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<platform::core::Event> clone() const override;

    uint32_t newPosition = 0;
};

}  // namespace applications::cinefold::events
