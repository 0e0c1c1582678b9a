#include "applications/mobile/controllers/MobileController.h"

#include "platform/device/Capabilities.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"

namespace applications::mobile::controllers {

namespace {

platform::runtime::Application& application()
{
    return platform::runtime::Application::getInstance();
}

constexpr int32_t HIGHEST = platform::core::IEventDispatcher::PRIORITY_HIGHEST;

}  // namespace

MobileController::MobileController()
{
    auto& app = application();
    app.addEventListener(platform::runtime::Application::APP_EXITING, this, &MobileController::onExiting, false, HIGHEST);
    m_watchesExiting = true;
    app.addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &MobileController::onKeyDown, false, HIGHEST);
    if (platform::device::Capabilities::cpuArchitecture() == platform::device::Capabilities::ARM) {
        m_watchesActivation = true;
        app.addEventListener(platform::runtime::Application::APP_ACTIVATED, this, &MobileController::onActivate);
        app.addEventListener(
            platform::runtime::Application::APP_DEACTIVATED, this, &MobileController::onDeactivate, false, HIGHEST);
    }
}

MobileController::~MobileController()
{
    auto& app = application();
    if (m_watchesExiting)
        app.removeEventListener(platform::runtime::Application::APP_EXITING, this, &MobileController::onExiting);
    app.removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &MobileController::onKeyDown);
    if (m_watchesActivation) {
        app.removeEventListener(platform::runtime::Application::APP_ACTIVATED, this, &MobileController::onActivate);
        app.removeEventListener(platform::runtime::Application::APP_DEACTIVATED, this, &MobileController::onDeactivate);
    }
}

void MobileController::exitApplication()
{
    if (m_watchesExiting) {
        application().removeEventListener(platform::runtime::Application::APP_EXITING, this, &MobileController::onExiting);
        m_watchesExiting = false;
    }
    application().exit();
}

void MobileController::onExiting(platform::core::Event&)
{
    if (!m_watchesExiting)
        return;
    application().removeEventListener(platform::runtime::Application::APP_EXITING, this, &MobileController::onExiting);
    m_watchesExiting = false;
}

void MobileController::onKeyDown(platform::core::Event& event)
{
    auto* key = dynamic_cast<platform::runtime::KeyboardEvent*>(&event);
    if (key && key->keyCode() == platform::runtime::KeyboardEvent::BACK)
        event.preventDefault();
}

void MobileController::onActivate(platform::core::Event& event)
{
    application().setKeepAwake(true);
    dispatchEvent(event.clone());
}

void MobileController::onDeactivate(platform::core::Event& event)
{
    dispatchEvent(event.clone());
}

}  // namespace applications::mobile::controllers
