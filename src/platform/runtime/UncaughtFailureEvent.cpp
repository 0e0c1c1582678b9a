#include "platform/runtime/UncaughtFailureEvent.h"

namespace platform::runtime {

UncaughtFailureEvent::UncaughtFailureEvent(
    std::string text, std::exception_ptr error, std::optional<std::string> stackTrace)
    : Event(UNCAUGHT_FAILURE, false, true),
      m_text(std::move(text)),
      m_error(std::move(error)),
      m_stackTrace(std::move(stackTrace))
{
}

std::shared_ptr<core::Event> UncaughtFailureEvent::clone() const
{
    auto copy = std::make_shared<UncaughtFailureEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string UncaughtFailureEvent::toString() const
{
    return formatToString(classInfo().shortName(), "text=\"" + m_text + "\"");
}

}  // namespace platform::runtime
