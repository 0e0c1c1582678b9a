#pragma once

#include "foundation/kernel/throttle/IThrottleHandler.h"
#include "platform/core/IEventDispatcher.h"

#include <memory>

namespace foundation::kernel::throttle {

// Passes the runtime's throttle notice on to every registered handler.
class IThrottleManager {
public:
    virtual ~IThrottleManager() = default;

    // Holds the handler once, for the life of the manager.
    virtual void registerThrottleHandlingObject(std::shared_ptr<IThrottleHandler> handler) = 0;
    // The source of the throttle notice; null for none.
    virtual platform::core::IEventDispatcher* throttleDispatcher() const = 0;
    virtual void setThrottleDispatcher(platform::core::IEventDispatcher* dispatcher) = 0;
};

}  // namespace foundation::kernel::throttle
