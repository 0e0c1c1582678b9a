#include "platform/runtime/Application.h"

#include "platform/runtime/Driver.h"
#include "platform/runtime/ThrottleEvent.h"

namespace platform::runtime {

Application& Application::getInstance()
{
    static Application* instance = new Application();  // outlives every static that reports to it
    return *instance;
}

void Application::activate()
{
    m_active = true;
    dispatchEvent(core::Event::make(APP_ACTIVATED));
}

void Application::deactivate()
{
    m_active = false;
    dispatchEvent(core::Event::make(APP_DEACTIVATED));
}

void Application::throttle(const std::string& state)
{
    dispatchEvent(std::make_shared<ThrottleEvent>(state));
}

bool Application::closeRequested()
{
    if (!dispatchEvent(core::Event::make(APP_EXITING, false, true)))
        return false;
    if (auto driver = Driver::current())
        driver->exit(0);
    return true;
}

void Application::exit(int code)
{
    auto driver = Driver::current();
    if (!m_exitDispatching && !(driver && driver->exitRequested())) {
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{m_exitDispatching};
        m_exitDispatching = true;
        dispatchEvent(core::Event::make(APP_EXITING));
    }
    if (driver)
        driver->exit(code);
}

bool Application::dispatchKeyEvent(std::shared_ptr<KeyboardEvent> event)
{
    if (!event)
        return true;
    bool isBackDown = event->type() == KeyboardEvent::KEY_DOWN && event->keyCode() == KeyboardEvent::BACK;
    bool proceed = dispatchEvent(std::move(event));
    if (proceed && isBackDown)
        exit();
    return proceed;
}

}  // namespace platform::runtime
