#pragma once

#include "platform/core/Event.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace platform::runtime {

// A failure that escaped a handler at the event loop. Cancelable: preventing the default suppresses
// the default report.
class UncaughtFailureEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.runtime::UncaughtFailureEvent", core::Event)
public:
    static inline const std::string UNCAUGHT_FAILURE = "uncaughtFailure";

    UncaughtFailureEvent(std::string text, std::exception_ptr error = nullptr,
        std::optional<std::string> stackTrace = std::nullopt);

    // The failure's text form.
    const std::string& text() const { return m_text; }
    // The exception that escaped; null when the failure is an unhandled error event.
    const std::exception_ptr& error() const { return m_error; }
    bool isException() const { return static_cast<bool>(m_error); }
    const std::optional<std::string>& stackTrace() const { return m_stackTrace; }

    std::shared_ptr<core::Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_text;
    std::exception_ptr m_error;
    std::optional<std::string> m_stackTrace;
};

}  // namespace platform::runtime
