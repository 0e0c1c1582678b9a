/*
 * Turns a pointer time into whole milliseconds within the range of an unsigned 32-bit integer, and
 * copies that result when cloning.
 */
#include "applications/cinefold/events/timeline/ScrubEvent.h"

#include <cmath>

namespace applications::cinefold::events {

ScrubEvent::ScrubEvent(std::string type, double position, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
    // Converting a double outside the target's range is undefined, so the limits come first:
    // 1234.9 becomes 1234, 5000000000 becomes 4294967295, and -3 or NaN leaves the default 0.
    if (std::isfinite(position) && position > 0)
        newPosition = position >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(position);
}

std::shared_ptr<platform::core::Event> ScrubEvent::clone() const
{
    auto copy = std::make_shared<ScrubEvent>(type(), 0, bubbles(), cancelable());
    copy->newPosition = newPosition;
    return copy;
}

}  // namespace applications::cinefold::events
