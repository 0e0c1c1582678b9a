#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Reflection.h"
#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <string>

namespace foundation::utils::timer {

// A flag that a TimerManager watch can read by name: its property "value" asks the function each time.
// Keep one per watched state and pass the same one again, so that a repeated request restarts its watch.
class WatchedFlag : public platform::core::Reflectable {
    PLATFORM_CLASS_NAME("foundation.utils.timer::WatchedFlag")
public:
    static inline const std::string VALUE = "value";

    explicit WatchedFlag(std::function<bool()> read) : m_read(std::move(read)) {}

    bool value() const { return m_read && m_read(); }

    const platform::core::ClassDescriptor& descriptor() const override;

    // The flag as the watched object of TimerManager::addTimer.
    static platform::core::Variant make(std::function<bool()> read);

private:
    std::function<bool()> m_read;
};

}  // namespace foundation::utils::timer
