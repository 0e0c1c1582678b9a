#include "platform/core/ErrorEvent.h"

namespace platform::core {

ErrorEvent::ErrorEvent(std::string type, std::string text, int errorID, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_text(std::move(text)), m_errorID(errorID)
{
}

std::shared_ptr<ErrorEvent> ErrorEvent::make(std::string type, int errorID, std::string_view words)
{
    return std::make_shared<ErrorEvent>(std::move(type), errorText(errorID, words), errorID);
}

std::string ErrorEvent::errorText(int errorID, std::string_view words)
{
    return "Error #" + std::to_string(errorID) + ": " + std::string(words);
}

std::shared_ptr<Event> ErrorEvent::clone() const
{
    auto copy = std::make_shared<ErrorEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string ErrorEvent::toString() const
{
    return formatToString(classInfo().shortName(),
        "text=\"" + m_text + "\" errorID=" + std::to_string(m_errorID));
}

}  // namespace platform::core
