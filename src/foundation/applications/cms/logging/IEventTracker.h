#pragma once

#include "platform/core/Variant.h"

#include <string>

namespace foundation::applications::cms::logging {

// Reports one usage event; details is an optional object of named values.
class IEventTracker {
public:
    virtual ~IEventTracker() = default;

    virtual void track(const std::string& category, const std::string& eventType,
        const platform::core::Variant& details = {}) = 0;
};

}  // namespace foundation::applications::cms::logging
