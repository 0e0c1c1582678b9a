#include "platform/display/FullScreenEvent.h"

namespace platform::display {

FullScreenEvent::FullScreenEvent(std::string type, bool fullScreen, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_fullScreen(fullScreen)
{
}

std::shared_ptr<core::Event> FullScreenEvent::clone() const
{
    auto copy = std::make_shared<FullScreenEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string FullScreenEvent::toString() const
{
    return formatToString(classInfo().shortName(), std::string("fullScreen=") + (m_fullScreen ? "true" : "false"));
}

}  // namespace platform::display
