#pragma once

#include "platform/core/Event.h"

#include <string>

namespace riaFramework::events {

// Requests to the slide manager about slide order; no payload, and a copy is a plain event of the same type.
class SlideControllerEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::SlideControllerEvent", platform::core::Event)
public:
    static inline const std::string ARRANGE_SLIDE_INDEXES = "arrangeSlideIndexes";
    static inline const std::string UPDATE_SLIDE_INDEXES = "updateSlideIndexes";

    explicit SlideControllerEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
};

}  // namespace riaFramework::events
