#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <string>

namespace platform::text::flow {

// A range of a flow must be composed again.
class DamageEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.text.flow::DamageEvent", core::Event)
public:
    static inline const std::string DAMAGED = "damaged";

    DamageEvent(int32_t start, int32_t length) : Event(DAMAGED), m_start(start), m_length(length) {}

    int32_t damageAbsoluteStart() const { return m_start; }
    int32_t damageLength() const { return m_length; }
    std::shared_ptr<core::Event> clone() const override { return std::make_shared<DamageEvent>(m_start, m_length); }

private:
    int32_t m_start, m_length;
};

}  // namespace platform::text::flow
