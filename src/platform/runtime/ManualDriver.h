#pragma once

#include "platform/runtime/Driver.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace platform::runtime {

// Virtual time for tests: nothing runs until the test moves time, and then everything due runs at its
// own instant, in order. Real I/O still completes through runUntil.
class ManualDriver : public Driver {
public:
    ManualDriver();
    static std::shared_ptr<ManualDriver> create() { return std::make_shared<ManualDriver>(); }

    double now() const override { return m_now; }
    double wallClock() const override { return m_wallBase + m_now; }
    int timeZoneOffset(double) const override { return m_timeZoneOffset; }

    // Moves virtual time on by `ms`, running every timer, delay and frame due on the way.
    void advance(double ms);
    // Moves virtual time to the end of the `n`-th next frame.
    void advanceFrames(int n);
    // Runs the queued deferred calls and the validation pass now.
    void runDeferred();
    // The wall clock reads `epochMs` now and moves on with virtual time.
    void setWallClock(double epochMs);
    void setTimeZoneOffset(int minutes) { m_timeZoneOffset = minutes; }
    // Timers and delays waiting for their time.
    std::size_t pendingTimers() const { return pendingCalls(); }

    // Handles real Qt events (network replies, file completions) until `predicate` holds or
    // `realTimeoutMs` of real time have passed; virtual time stays. Returns the last value of `predicate`.
    bool runUntil(const std::function<bool()>& predicate, int realTimeoutMs);

protected:
    void enterTime(double due) override;

private:
    void checkNotRunning(const char* what) const;

    double m_now = 0;
    double m_wallBase;
    int m_timeZoneOffset = 0;
    bool m_running = false;
};

}  // namespace platform::runtime
