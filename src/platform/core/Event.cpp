#include "platform/core/Event.h"

namespace platform::core {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable)
{
}

std::shared_ptr<Event> Event::make(std::string type, bool bubbles, bool cancelable)
{
    return std::make_shared<Event>(std::move(type), bubbles, cancelable);
}

std::shared_ptr<Event> Event::clone() const
{
    auto copy = std::make_shared<Event>(*this);
    copy->resetDispatchState();
    return copy;
}

void Event::resetDispatchState()
{
    m_target = m_currentTarget = nullptr;
    m_phase = NONE;
    m_stopped = m_stoppedImmediately = m_defaultPrevented = false;
}

std::string Event::formatToString(std::string_view className, const std::string& extra) const
{
    std::string out = "[" + std::string(className) + " type=\"" + m_type + "\" bubbles="
        + (m_bubbles ? "true" : "false") + " cancelable=" + (m_cancelable ? "true" : "false")
        + " eventPhase=" + std::to_string(m_phase);
    if (!extra.empty())
        out += " " + extra;
    return out + "]";
}

std::string Event::toString() const
{
    return formatToString(classInfo().shortName());
}

}  // namespace platform::core
