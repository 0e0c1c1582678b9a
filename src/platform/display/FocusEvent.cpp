#include "platform/display/FocusEvent.h"

#include "platform/display/InteractiveObject.h"

namespace platform::display {

FocusEvent::FocusEvent(
    std::string type, std::shared_ptr<InteractiveObject> relatedObject, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_relatedObject(relatedObject)
{
}

std::shared_ptr<core::Event> FocusEvent::clone() const
{
    auto copy = std::make_shared<FocusEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace platform::display
