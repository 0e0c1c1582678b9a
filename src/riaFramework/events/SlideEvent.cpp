/*
 * Builds slide events from a new and an old slide, and copies them through the same constructor.
 */
#include "riaFramework/events/SlideEvent.h"

namespace riaFramework::events {

SlideEvent::SlideEvent(std::string type, bool bubbles, bool cancelable, Slide newSlideData, Slide oldSlideData)
    : Event(std::move(type), bubbles, cancelable)
    , newSlideData(std::move(newSlideData))
    , oldSlideData(std::move(oldSlideData))
{
}

std::shared_ptr<platform::core::Event> SlideEvent::clone() const
{
    return std::make_shared<SlideEvent>(type(), bubbles(), cancelable(), newSlideData, oldSlideData);
}

}  // namespace riaFramework::events
