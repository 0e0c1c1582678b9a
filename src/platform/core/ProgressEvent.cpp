#include "platform/core/ProgressEvent.h"

#include "platform/core/Text.h"

namespace platform::core {

ProgressEvent::ProgressEvent(std::string type, double bytesLoaded, double bytesTotal, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_bytesLoaded(bytesLoaded), m_bytesTotal(bytesTotal)
{
}

std::shared_ptr<Event> ProgressEvent::clone() const
{
    auto copy = std::make_shared<ProgressEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string ProgressEvent::toString() const
{
    return formatToString(classInfo().shortName(),
        "bytesLoaded=" + numberToString(m_bytesLoaded) + " bytesTotal=" + numberToString(m_bytesTotal));
}

}  // namespace platform::core
