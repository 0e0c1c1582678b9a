#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>

namespace platform::core {
class Event;
}
namespace platform::display {
class Stage;
}

namespace foundation::utils {

// The replaceable owner of the full-screen state: plain full screen through the stage's display state
// or, without it, a simulated flag. Every change is announced with the "fullScreen" event.
class FullscreenManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("foundation.utils::FullscreenManager", platform::core::EventDispatcher)
public:
    FullscreenManager() = default;
    ~FullscreenManager() override;

    // The shared manager, made on first use; setting one replaces it for every later reader.
    static const std::shared_ptr<FullscreenManager>& instance();
    static void setInstance(std::shared_ptr<FullscreenManager> manager);

    // The application's stage, whose display state is used.
    void setStage(const std::shared_ptr<platform::display::Stage>& stage);
    std::shared_ptr<platform::display::Stage> stage() const { return m_stage.lock(); }

    bool useStageDisplayState() const { return m_useStageDisplayState; }
    void setUseStageDisplayState(bool value) { m_useStageDisplayState = value; }

    void enterFullscreen();
    void exitFullscreen();
    void toggleFullscreen();
    // The simulated flag, or the stage in plain full screen (the interactive state does not count).
    bool isInFullscreen() const;

private:
    void onStageFullScreen(platform::core::Event& event);
    void forwardStageEvents(bool on);
    void dispatchFullScreen(bool fullScreen);

    std::weak_ptr<platform::display::Stage> m_stage;
    bool m_forwarding = false;
    bool m_simulated = false;
    bool m_useStageDisplayState = true;
};

}  // namespace foundation::utils
