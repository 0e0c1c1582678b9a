#pragma once

#include "platform/runtime/Driver.h"

#include <memory>

namespace platform::runtime {

// Names one delayed call so that it can be cancelled; copies name the same call.
class CallHandle {
public:
    CallHandle() = default;
    CallHandle(std::weak_ptr<Driver> driver, Driver::CallId id) : m_driver(std::move(driver)), m_id(id) {}

    // Drops the call if it has not run yet.
    void cancel()
    {
        if (auto driver = m_driver.lock())
            driver->cancel(m_id);
        m_driver.reset();
    }
    // True until the call has run or was cancelled.
    bool pending() const
    {
        auto driver = m_driver.lock();
        return driver && driver->isPending(m_id);
    }
    explicit operator bool() const { return m_id != 0; }

private:
    std::weak_ptr<Driver> m_driver;
    Driver::CallId m_id = 0;
};

}  // namespace platform::runtime
