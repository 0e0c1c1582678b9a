#include "foundation/kernel/throttle/ThrottleManager.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/ThrottleEvent.h"

#include <algorithm>

namespace foundation::kernel::throttle {

using platform::runtime::ThrottleEvent;

ThrottleManager::ThrottleManager()
{
    setThrottleDispatcher(&platform::runtime::Application::getInstance());
}

ThrottleManager::~ThrottleManager()
{
    setThrottleDispatcher(nullptr);
}

void ThrottleManager::registerThrottleHandlingObject(std::shared_ptr<IThrottleHandler> handler)
{
    if (!handler || std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end())
        return;
    m_handlers.push_back(std::move(handler));
}

void ThrottleManager::setThrottleDispatcher(platform::core::IEventDispatcher* dispatcher)
{
    if (m_dispatcher)
        m_dispatcher->removeEventListener(ThrottleEvent::THROTTLE, this, &ThrottleManager::onThrottle);
    m_dispatcher = dispatcher;
    if (m_dispatcher)
        m_dispatcher->addEventListener(ThrottleEvent::THROTTLE, this, &ThrottleManager::onThrottle);
}

void ThrottleManager::onThrottle(platform::core::Event& event)
{
    auto* notice = dynamic_cast<ThrottleEvent*>(&event);
    if (!notice || m_handlers.empty())
        return;
    // A copy: a handler may register another one while the state goes round.
    auto handlers = m_handlers;
    for (auto& handler : handlers)
        handler->handleThrottle(notice->state());
}

}  // namespace foundation::kernel::throttle
