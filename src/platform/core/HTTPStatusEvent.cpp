#include "platform/core/HTTPStatusEvent.h"

namespace platform::core {

HTTPStatusEvent::HTTPStatusEvent(std::string type, int status, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_status(status)
{
}

std::shared_ptr<Event> HTTPStatusEvent::clone() const
{
    auto copy = std::make_shared<HTTPStatusEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string HTTPStatusEvent::toString() const
{
    std::string headers;
    for (const auto& [name, value] : m_responseHeaders)
        headers += (headers.empty() ? "" : ", ") + name + ": " + value;
    return formatToString(classInfo().shortName(), "status=" + std::to_string(m_status) + " responseURL=\""
        + m_responseURL + "\" responseHeaders=[" + headers + "]");
}

}  // namespace platform::core
