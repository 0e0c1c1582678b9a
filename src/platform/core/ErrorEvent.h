#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::core {

// A failure reported as an event: its text ("Error #<n>: <words>") and error number.
class ErrorEvent : public Event {
    PLATFORM_CLASS_NAME("platform.core::ErrorEvent", Event)
public:
    static inline const std::string IO_FAILURE = "ioFailure";
    static inline const std::string SECURITY_FAILURE = "securityFailure";
    static inline const std::string ASYNC_FAILURE = "asyncFailure";

    // Error numbers of platform failures.
    static constexpr int IO_FAILURE_ID = 3001;          // network or stream input/output
    static constexpr int UNHANDLED_FAILURE_ID = 3002;   // a failure event that nobody listened to
    static constexpr int UNKNOWN_CONTENT_ID = 3003;     // loaded content of an unknown kind
    static constexpr int SECURITY_FAILURE_ID = 3004;    // security refusal

    explicit ErrorEvent(std::string type, std::string text = {}, int errorID = 0, bool bubbles = false,
        bool cancelable = false);

    // An event whose text is errorText(errorID, words).
    static std::shared_ptr<ErrorEvent> make(std::string type, int errorID, std::string_view words);
    // "Error #<errorID>: <words>"
    static std::string errorText(int errorID, std::string_view words);

    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    int errorID() const { return m_errorID; }

    std::shared_ptr<Event> clone() const override;
    // "[ErrorEvent type="ioFailure" ... text="Error #3001: ..." errorID=3001]"
    std::string toString() const override;

private:
    std::string m_text;
    int m_errorID;
};

}  // namespace platform::core
