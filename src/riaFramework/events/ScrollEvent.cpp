/*
 * Builds an event that carries a scroll range, and copies it without that range.
 */
#include "riaFramework/events/ScrollEvent.h"

namespace riaFramework::events {

ScrollEvent::ScrollEvent(std::string type, bool bubbles, bool cancelable, double minValue, double maxValue)
    : Event(std::move(type), bubbles, cancelable)
    , minValue(minValue)
    , maxValue(maxValue)
{
}

std::shared_ptr<platform::core::Event> ScrollEvent::clone() const
{
    // Copying a range of 5 to 20 gives 0 to 0, the constructor's defaults.
    return std::make_shared<ScrollEvent>(type(), bubbles(), cancelable());
}

}  // namespace riaFramework::events
