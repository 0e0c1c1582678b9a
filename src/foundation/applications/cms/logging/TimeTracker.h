#pragma once

#include "foundation/applications/cms/logging/ITimeTracker.h"
#include "platform/core/ClassName.h"

#include <cstdint>
#include <memory>

namespace platform::core {
class Event;
class IEventDispatcher;
}  // namespace platform::core
namespace platform::runtime {
class Timer;
}

namespace foundation::applications::cms::logging {

// Reports usage time: at start and at every tick, a "Time"/"Refresh" event while the user counts as
// active (acted within the idle interval, uploading or playing media).
class TimeTracker : public ITimeTracker {
    PLATFORM_CLASS_NAME("foundation.applications.cms.logging::TimeTracker")
public:
    static inline const std::string CLICK = "click";
    static inline const std::string TAP = "tap";

    // Watches every click and tap that reaches `stage` (may be null).
    static std::shared_ptr<TimeTracker> create(platform::core::IEventDispatcher* stage);
    ~TimeTracker() override;

    void start(double intervalMs = 60000, double idleIntervalMs = 60000);
    void stop();

    // Writing false keeps the flag for one more report.
    bool uploading() const override { return m_uploading; }
    void setUploading(bool value) override;
    bool playback() const override { return m_playback; }
    void setPlayback(bool value) override;

private:
    explicit TimeTracker(platform::core::IEventDispatcher* stage);
    void onTimer(platform::core::Event& event);
    void onUserAction(platform::core::Event& event);
    void report();

    platform::core::IEventDispatcher* m_stage;
    std::unique_ptr<platform::runtime::Timer> m_timer;
    int64_t m_lastAction = 0;
    double m_idleInterval = 60000;
    bool m_uploading = false;
    bool m_playback = false;
    bool m_stopUpload = false;
    bool m_stopPlayback = false;
};

}  // namespace foundation::applications::cms::logging
