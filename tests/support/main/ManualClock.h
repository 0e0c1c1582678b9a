#pragma once

#include "platform/runtime/Driver.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace test {

// Virtual time for one test: installs a fresh manual driver for its life and puts the previous
// driver back afterwards. Construct it before the objects under test.
class ManualClock {
public:
    ManualClock() : m_driver(platform::runtime::ManualDriver::create()), m_scope(m_driver) {}
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    // Runs everything due within the next `ms` of virtual time, each at its own instant.
    void advance(double ms) { m_driver->advance(ms); }
    // Runs the next `n` frames.
    void advanceFrames(int n) { m_driver->advanceFrames(n); }
    // Runs the queued deferred calls and the validation pass.
    void runDeferred() { m_driver->runDeferred(); }
    void setWallClock(double epochMs) { m_driver->setWallClock(epochMs); }
    void setTimeZoneOffset(int minutes) { m_driver->setTimeZoneOffset(minutes); }
    std::size_t pendingTimers() const { return m_driver->pendingTimers(); }
    // Pumps real I/O until `predicate` holds or `realTimeoutMs` pass; virtual time stays.
    bool runUntil(const std::function<bool()>& predicate, int realTimeoutMs = 5000)
    {
        return m_driver->runUntil(predicate, realTimeoutMs);
    }

    // Virtual milliseconds since this clock was made.
    double now() const { return m_driver->now(); }
    bool exitRequested() const { return m_driver->exitRequested(); }
    int exitCode() const { return m_driver->exitCode(); }
    platform::runtime::ManualDriver& driver() const { return *m_driver; }

private:
    std::shared_ptr<platform::runtime::ManualDriver> m_driver;
    platform::runtime::Services::Scoped<platform::runtime::Driver> m_scope;
};

}  // namespace test
