#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace riaFramework::events {

class SlideEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::SlideEvent", platform::core::Event)
public:
    static inline const std::string SLIDE_CHANGE = "slideChange";

    explicit SlideEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<SlideEvent>(type(), bubbles(), cancelable());
    }
};

}  // namespace riaFramework::events
