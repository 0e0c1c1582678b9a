#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::display {
class Stage;
}

namespace platform::ui {

// Notices of the on-screen keyboard; they bubble from the object that has the focus.
class SoftKeyboardEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.ui::SoftKeyboardEvent", core::Event)
public:
    static inline const std::string SOFT_KEYBOARD_CLOSED = "softKeyboardClosed";

    explicit SoftKeyboardEvent(std::string type);

    // The stage's on-screen keyboard closed: "softKeyboardClosed" goes to the object with the stage
    // focus, or to the stage without one. A desktop has no such keyboard, so only a device layer (or a
    // test) reports it.
    static void notifyClosed(display::Stage& stage);

    std::shared_ptr<core::Event> clone() const override;
};

}  // namespace platform::ui
