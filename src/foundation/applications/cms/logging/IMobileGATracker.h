#pragma once

#include <cstdint>
#include <string>

namespace foundation::applications::cms::logging {

// The mobile web-analytics adapter.
class IMobileGATracker {
public:
    virtual ~IMobileGATracker() = default;

    virtual void trackEvent(const std::string& category, const std::string& action, const std::string& label = "",
        int32_t value = 0) = 0;
};

}  // namespace foundation::applications::cms::logging
