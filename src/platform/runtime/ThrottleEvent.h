#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::runtime {

// The application went to the background ("throttle") or came back ("resume"); other states pass
// through unchanged.
class ThrottleEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.runtime::ThrottleEvent", core::Event)
public:
    static inline const std::string THROTTLE = "throttle";
    static inline const std::string STATE_THROTTLE = "throttle";
    static inline const std::string STATE_RESUME = "resume";

    explicit ThrottleEvent(std::string state) : Event(THROTTLE), m_state(std::move(state)) {}

    const std::string& state() const { return m_state; }

    std::shared_ptr<core::Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_state;
};

}  // namespace platform::runtime
