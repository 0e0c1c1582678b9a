#pragma once

#include "platform/core/ClassName.h"

#include <memory>

namespace platform::ui {
class Application;
}

namespace projects::cinefoldMobile::utils {

// Returns the application to full screen on every activation: at once to the normal state, then 50 ms
// later to full screen with keyboard input (one timer per activation).
class FullscreenManager {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.utils::FullscreenManager")
public:
    static constexpr double FULL_SCREEN_DELAY = 50;

    // Attaches the activation handler to the root.
    static void ensureFullScreen(const std::shared_ptr<platform::ui::Application>& root);

    FullscreenManager() = delete;
};

}  // namespace projects::cinefoldMobile::utils
