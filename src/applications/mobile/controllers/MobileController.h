#pragma once

#include "applications/mobile/controllers/IMobileController.h"

#include "platform/core/EventDispatcher.h"

namespace applications::mobile::controllers {

// Ends the application on request, keeps the back key from leaving it by the platform's default
// action and, on ARM devices, keeps the screen awake while the application is in front and passes
// activation and deactivation on to its own listeners.
class MobileController : public platform::core::EventDispatcher, public IMobileController {
    PLATFORM_CLASS_NAME("applications.mobile.controllers::MobileController", platform::core::EventDispatcher)
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(EventDispatcher)

    // Attaches its listeners to the platform's application object.
    MobileController();
    ~MobileController() override;

    void exitApplication() override;

private:
    void onExiting(platform::core::Event& event);
    void onKeyDown(platform::core::Event& event);
    void onActivate(platform::core::Event& event);
    void onDeactivate(platform::core::Event& event);

    bool m_watchesActivation = false;
    bool m_watchesExiting = false;
};

}  // namespace applications::mobile::controllers
