#pragma once

#include "foundation/utils/timer/TimerData.h"
#include "platform/core/Event.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <vector>

namespace foundation::utils::timer {

// Calls a function every interval until a watched property holds an expected value or the time limit has
// passed, then tells the end function whether the value arrived. Each watch has its own timer.
class TimerManager {
    PLATFORM_CLASS_NAME("foundation.utils.timer::TimerManager")
public:
    static constexpr std::size_t MAX_PARAMS = 3;

    TimerManager() = default;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;
    ~TimerManager();

    // Starts a watch, or restarts the running one whose record equals the new one (the new record and its
    // end function are then dropped). More than three parameters throw platform::Error.
    void addTimer(TimerData::CallFunction callFunction, platform::core::Variant callClass,
        std::vector<platform::core::Variant> callParams, platform::core::Variant object, std::string property,
        platform::core::Variant propertyValue, TimerData::EndFunction endFunction = {});

    // Milliseconds between ticks of watches made from now on.
    double callInterval() const { return m_callInterval; }
    void setCallInterval(double ms) { m_callInterval = ms; }
    // Milliseconds; read at every tick of every watch.
    double timeout() const { return m_timeout; }
    void setTimeout(double ms) { m_timeout = ms; }

    // Running watches.
    std::size_t size() const { return m_watches.size(); }

private:
    struct Watch {
        std::unique_ptr<platform::runtime::Timer> timer;
        std::shared_ptr<TimerData> data;
    };

    void onTick(platform::core::Event& event);

    double m_callInterval = 10000;
    double m_timeout = 300000;
    std::vector<Watch> m_watches;
};

}  // namespace foundation::utils::timer
