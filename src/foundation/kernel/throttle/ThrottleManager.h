#pragma once

#include "foundation/kernel/throttle/IThrottleManager.h"
#include "platform/core/ClassName.h"
#include "platform/core/Event.h"

#include <memory>
#include <vector>

namespace foundation::kernel::throttle {

// Listens for the throttle notice of the application object and hands its state to every registered
// handler, once each, in no defined order.
class ThrottleManager : public IThrottleManager {
    PLATFORM_CLASS_NAME("foundation.kernel.throttle::ThrottleManager")
public:
    // Listens to the application object from the start.
    ThrottleManager();
    ThrottleManager(const ThrottleManager&) = delete;
    ThrottleManager& operator=(const ThrottleManager&) = delete;
    ~ThrottleManager() override;

    void registerThrottleHandlingObject(std::shared_ptr<IThrottleHandler> handler) override;
    platform::core::IEventDispatcher* throttleDispatcher() const override { return m_dispatcher; }
    // Stops listening to the previous dispatcher, which must still be alive.
    void setThrottleDispatcher(platform::core::IEventDispatcher* dispatcher) override;

private:
    void onThrottle(platform::core::Event& event);

    std::vector<std::shared_ptr<IThrottleHandler>> m_handlers;
    platform::core::IEventDispatcher* m_dispatcher = nullptr;
};

}  // namespace foundation::kernel::throttle
