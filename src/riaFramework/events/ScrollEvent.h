#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace riaFramework::events {

// A scroll range. A copy keeps the type and flags only.
class ScrollEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::ScrollEvent", platform::core::Event)
public:
    static inline const std::string UPDATE_SCROLL = "updateScroll";

    explicit ScrollEvent(std::string type, bool bubbles = false, bool cancelable = false, double minValue = 0,
        double maxValue = 0);

    std::shared_ptr<platform::core::Event> clone() const override;

    double minValue;
    double maxValue;
};

}  // namespace riaFramework::events
