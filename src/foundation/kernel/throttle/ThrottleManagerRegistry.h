#pragma once

#include "foundation/kernel/throttle/IThrottleManager.h"

#include <memory>

namespace foundation::kernel::throttle {

// Holds the installed throttle manager; empty until the application installs one.
class ThrottleManagerRegistry {
public:
    static const std::shared_ptr<IThrottleManager>& instance();
    static void setInstance(std::shared_ptr<IThrottleManager> manager);
};

}  // namespace foundation::kernel::throttle
