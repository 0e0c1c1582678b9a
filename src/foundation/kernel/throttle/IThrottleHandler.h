#pragma once

#include <string>

namespace foundation::kernel::throttle {

// A part that slows down while the application is in the background.
class IThrottleHandler {
public:
    virtual ~IThrottleHandler() = default;
    // "throttle", "resume" or any other state the runtime reports, unchanged.
    virtual void handleThrottle(const std::string& state) = 0;
};

}  // namespace foundation::kernel::throttle
