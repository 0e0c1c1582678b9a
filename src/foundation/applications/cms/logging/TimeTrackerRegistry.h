#pragma once

#include "foundation/applications/cms/logging/ITimeTracker.h"

#include <memory>

namespace foundation::applications::cms::logging {

// The time tracker, empty until time tracking starts.
class TimeTrackerRegistry {
public:
    static std::shared_ptr<ITimeTracker> instance();
    static void setInstance(std::shared_ptr<ITimeTracker> tracker);
};

}  // namespace foundation::applications::cms::logging
