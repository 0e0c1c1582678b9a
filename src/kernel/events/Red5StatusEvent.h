#pragma once

#include "platform/core/Event.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace kernel::events {

// A state of a network stream under its short name; the numeric code is carried but not filled.
class Red5StatusEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("kernel.events::Red5StatusEvent", platform::core::Event)
public:
    static inline const std::string STATUS = "status";

    explicit Red5StatusEvent(std::string type = STATUS, std::string statusType = {},
        double statusCode = std::numeric_limits<double>::quiet_NaN())
        : Event(std::move(type), false, false), m_statusType(std::move(statusType)), m_statusCode(statusCode)
    {
    }

    const std::string& statusType() const { return m_statusType; }
    void setStatusType(std::string value) { m_statusType = std::move(value); }
    double statusCode() const { return m_statusCode; }
    void setStatusCode(double value) { m_statusCode = value; }

    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<Red5StatusEvent>(type(), m_statusType, m_statusCode);
    }

private:
    std::string m_statusType;
    double m_statusCode;
};

}  // namespace kernel::events
