#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/TimerEvent.h"

#include <cstdint>
#include <memory>

namespace platform::runtime {

// Ticks every `delay` ms, `repeatCount` times (0: without end), then dispatches "ticksDone" and stops.
// A delay of 0 ticks once per frame.
class Timer : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.runtime::Timer", core::EventDispatcher)
public:
    // A negative or non-finite delay throws platform::Error.
    explicit Timer(double delayMs, int32_t repeatCount = 0);
    ~Timer() override;

    double delay() const { return m_delay; }
    // Restarts the current wait of a running timer.
    void setDelay(double delayMs);
    int32_t repeatCount() const { return m_repeatCount; }
    // A running timer whose count already reaches the new repeat count stops.
    void setRepeatCount(int32_t repeatCount);
    int32_t currentCount() const { return m_currentCount; }
    bool running() const { return m_running; }

    // Starts ticking; a timer that completed its run begins a new one from count 0. Needs a driver.
    void start();
    // Stops ticking and keeps the count.
    void stop();
    // Stops ticking and sets the count to 0.
    void reset();

private:
    static double checkedDelay(double delayMs);
    bool completed() const { return m_repeatCount > 0 && m_currentCount >= m_repeatCount; }
    void scheduleAt(double due);
    void scheduleNext();
    void cancelPending();
    void onDue();

    double m_delay;
    int32_t m_repeatCount;
    int32_t m_currentCount = 0;
    bool m_running = false;
    uint64_t m_generation = 0;  // changes on every start, stop and reset
    double m_due = 0;
    uint64_t m_order = 0;  // place among timers due at the same instant: the order of starting
    Driver::CallId m_call = 0;
    std::weak_ptr<Driver> m_driver;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace platform::runtime
