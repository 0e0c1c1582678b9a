#include "foundation/applications/cms/logging/TimeTrackerRegistry.h"

namespace foundation::applications::cms::logging {

namespace {

std::shared_ptr<ITimeTracker>& registered()
{
    static std::shared_ptr<ITimeTracker> tracker;
    return tracker;
}

}  // namespace

std::shared_ptr<ITimeTracker> TimeTrackerRegistry::instance()
{
    return registered();
}

void TimeTrackerRegistry::setInstance(std::shared_ptr<ITimeTracker> tracker)
{
    registered() = std::move(tracker);
}

}  // namespace foundation::applications::cms::logging
