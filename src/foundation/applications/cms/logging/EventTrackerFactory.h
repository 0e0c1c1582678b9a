#pragma once

#include "foundation/applications/cms/logging/IEventTracker.h"

#include <memory>

namespace foundation::applications::cms::logging {

// The current usage tracker: one that drops every event until the application installs its own.
class EventTrackerFactory {
public:
    static IEventTracker& instance();
    // Null puts the dropping tracker back.
    static void setInstance(std::shared_ptr<IEventTracker> tracker);
};

}  // namespace foundation::applications::cms::logging
