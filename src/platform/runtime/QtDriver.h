#pragma once

#include "platform/runtime/Driver.h"

#include <memory>

namespace platform::runtime {

// Real time on the Qt event loop: one precise timer woken for the earliest due call or frame.
// Frames and ticks missed while the thread was busy are not made up; frames rest while nothing needs
// them and come back as soon as the event loop wakes for anything. Follows the application's state:
// active, inactive ("appDeactivated"), hidden or suspended (also "throttle").
class QtDriver : public Driver {
public:
    // Needs the Qt application object; throws platform::Error without one.
    QtDriver();
    ~QtDriver() override;
    static std::shared_ptr<QtDriver> create() { return std::make_shared<QtDriver>(); }

    double now() const override;
    double wallClock() const override;
    int timeZoneOffset(double epochMs) const override;
    // Records the request and ends the Qt event loop with `code`.
    void exit(int code) override;

protected:
    void queueChanged() override;
    bool runsMissedFrames() const override { return false; }
    bool pausesIdleFrames() const override { return true; }

private:
    struct Impl;
    void wake();
    void arm();

    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::runtime
