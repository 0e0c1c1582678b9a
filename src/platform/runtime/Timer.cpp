#include "platform/runtime/Timer.h"

#include "platform/core/Error.h"

#include <cmath>
#include <string>

namespace platform::runtime {

Timer::Timer(double delayMs, int32_t repeatCount) : m_delay(checkedDelay(delayMs)), m_repeatCount(repeatCount) {}

Timer::~Timer()
{
    cancelPending();
}

double Timer::checkedDelay(double delayMs)
{
    if (!std::isfinite(delayMs) || delayMs < 0)
        throw Error("Timer: the delay must be a finite number of milliseconds, 0 or more");
    return delayMs;
}

void Timer::setDelay(double delayMs)
{
    m_delay = checkedDelay(delayMs);
    if (!m_running)
        return;
    cancelPending();
    auto& driver = Driver::require();
    if (m_delay == 0)
        scheduleAt(-1);
    else
        scheduleAt(driver.now() + m_delay);
}

void Timer::setRepeatCount(int32_t repeatCount)
{
    m_repeatCount = repeatCount;
    if (m_running && completed())
        stop();
}

void Timer::start()
{
    if (m_running)
        return;
    auto& driver = Driver::require();
    if (completed())
        m_currentCount = 0;
    ++m_generation;
    m_running = true;
    m_order = driver.nextOrder();
    scheduleAt(m_delay == 0 ? -1 : driver.now() + m_delay);
}

void Timer::stop()
{
    ++m_generation;
    m_running = false;
    cancelPending();
}

void Timer::reset()
{
    stop();
    m_currentCount = 0;
}

void Timer::cancelPending()
{
    if (auto driver = m_driver.lock())
        driver->cancel(m_call);
    m_driver.reset();
    m_call = 0;
}

// `due` < 0 asks for the next frame.
void Timer::scheduleAt(double due)
{
    auto& driver = Driver::require();
    auto fire = [this] { onDue(); };  // the destructor cancels the call
    m_due = due;
    m_call = due < 0 ? driver.callAtNextFrame(fire, m_order) : driver.callAt(due, fire, m_order);
    m_driver = driver.weak_from_this();
}

void Timer::scheduleNext()
{
    auto& driver = Driver::require();
    if (m_delay == 0) {
        scheduleAt(-1);
        return;
    }
    double base = m_due < 0 ? driver.now() : m_due;
    double next = base + m_delay;
    if (next <= driver.now())
        next = driver.now() + m_delay;  // late: no burst of missed ticks
    scheduleAt(next);
}

void Timer::onDue()
{
    m_call = 0;
    m_driver.reset();
    if (!m_running)
        return;
    ++m_currentCount;
    bool last = completed();
    if (last)
        m_running = false;
    else
        scheduleNext();  // before the listeners, so that they can stop or change it

    const uint64_t generation = m_generation;
    std::weak_ptr<char> alive = m_alive;
    auto finish = [&] {
        if (last && !alive.expired() && m_generation == generation)
            dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TICKS_DONE));
    };
    try {
        dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TICK));
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

}  // namespace platform::runtime
