#include "platform/core/StatusEvent.h"

namespace platform::core {

StatusEvent::StatusEvent(std::string type, std::string code, std::string level, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_code(std::move(code)), m_level(std::move(level))
{
}

std::shared_ptr<Event> StatusEvent::clone() const
{
    auto copy = std::make_shared<StatusEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string StatusEvent::toString() const
{
    return formatToString(classInfo().shortName(), "code=\"" + m_code + "\" level=\"" + m_level + "\"");
}

}  // namespace platform::core
