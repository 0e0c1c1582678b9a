#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace gui::controls::layout {

// Raised by an animated container when the layout engine stops.
class AnimationEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("gui.controls.layout::AnimationEvent", platform::core::Event)
public:
    static inline const std::string ANIMATION_END = "animationEnd";

    explicit AnimationEvent(std::string type, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<platform::core::Event> clone() const override;
};

}  // namespace gui::controls::layout
