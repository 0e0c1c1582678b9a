#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/runtime/KeyboardEvent.h"

#include <memory>
#include <string>

namespace platform::runtime {

// The one application object: activation, throttling, exiting, keys and uncaught failures.
class Application : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.runtime::Application", core::EventDispatcher)
public:
    static inline const std::string APP_ACTIVATED = "appActivated";
    static inline const std::string APP_DEACTIVATED = "appDeactivated";
    static inline const std::string APP_EXITING = "appExiting";

    static Application& getInstance();

    // The application came to the front / went to the back.
    void activate();
    void deactivate();
    bool active() const { return m_active; }
    // Dispatches "throttle" with `state` (ThrottleEvent::STATE_THROTTLE or STATE_RESUME).
    void throttle(const std::string& state);

    // The platform wants to close the application (its window was closed): dispatches a cancelable
    // "appExiting" and ends the application unless a listener prevented it. Returns whether it ends.
    bool closeRequested();
    // Ends the application; dispatches "appExiting" (not cancelable) first, once.
    void exit(int code = 0);

    // Dispatches a key event here. The back key's default action, unless prevented, leaves the
    // application. Returns false when a listener prevented the default.
    bool dispatchKeyEvent(std::shared_ptr<KeyboardEvent> event);

    bool keepAwake() const { return m_keepAwake; }
    void setKeepAwake(bool keepAwake) { m_keepAwake = keepAwake; }

private:
    Application() = default;

    bool m_active = true;
    bool m_keepAwake = false;
    bool m_exitDispatching = false;
};

}  // namespace platform::runtime
