#pragma once

#include "platform/core/ClassName.h"

#include <cstdint>
#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace applications::cinefold::utils {

// Blinks one display object while the pointer is held: its alpha swings between about 0.3 and 1 on a
// repeating timer until the next release, which leaves it at 1.
class FlasherUtil {
    PLATFORM_CLASS_NAME("applications.cinefold.utils::FlasherUtil")
public:
    FlasherUtil() = delete;

    // Starts blinking the target; a target blinking before stays at its present alpha.
    static void flash(const std::shared_ptr<platform::display::DisplayObject>& target);

    static int32_t flashInterval();
    // Also changes the interval of a running blink.
    static void setFlashInterval(int32_t ms);
    static double flashStep();
    static void setFlashStep(double value);
    // The object blinking now, or null.
    static std::shared_ptr<platform::display::DisplayObject> currentComponent();
};

}  // namespace applications::cinefold::utils
