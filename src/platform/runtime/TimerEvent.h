#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::runtime {

// A tick of a Timer, or the end of its run.
class TimerEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.runtime::TimerEvent", core::Event)
public:
    static inline const std::string TICK = "tick";
    static inline const std::string TIMER = TICK;  // the older name of the tick
    static inline const std::string TICKS_DONE = "ticksDone";

    explicit TimerEvent(std::string type) : Event(std::move(type)) {}

    std::shared_ptr<core::Event> clone() const override { return std::make_shared<TimerEvent>(type()); }
};

}  // namespace platform::runtime
