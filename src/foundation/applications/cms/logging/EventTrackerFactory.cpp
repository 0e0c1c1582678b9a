#include "foundation/applications/cms/logging/EventTrackerFactory.h"

#include "foundation/applications/cms/logging/NoTracking.h"

namespace foundation::applications::cms::logging {

namespace {

std::shared_ptr<IEventTracker>& current()
{
    static std::shared_ptr<IEventTracker> tracker = std::make_shared<NoTracking>();
    return tracker;
}

}  // namespace

IEventTracker& EventTrackerFactory::instance()
{
    return *current();
}

void EventTrackerFactory::setInstance(std::shared_ptr<IEventTracker> tracker)
{
    current() = tracker ? std::move(tracker) : std::make_shared<NoTracking>();
}

}  // namespace foundation::applications::cms::logging
