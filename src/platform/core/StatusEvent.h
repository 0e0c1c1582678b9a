#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::core {

// A status notice of a connection, stream or native extension: a code and a level.
class StatusEvent : public Event {
    PLATFORM_CLASS_NAME("platform.core::StatusEvent", Event)
public:
    static inline const std::string STATUS = "status";

    explicit StatusEvent(std::string type, std::string code = {}, std::string level = {}, bool bubbles = false,
        bool cancelable = false);

    const std::string& code() const { return m_code; }
    void setCode(std::string code) { m_code = std::move(code); }
    const std::string& level() const { return m_level; }
    void setLevel(std::string level) { m_level = std::move(level); }

    std::shared_ptr<Event> clone() const override;
    // "[StatusEvent type="status" ... code="..." level="..."]"
    std::string toString() const override;

private:
    std::string m_code;
    std::string m_level;
};

}  // namespace platform::core
