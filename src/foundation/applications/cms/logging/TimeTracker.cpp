#include "foundation/applications/cms/logging/TimeTracker.h"

#include "foundation/applications/cms/logging/BrowserDetector.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "platform/core/IEventDispatcher.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timer.h"

namespace foundation::applications::cms::logging {

using platform::core::Variant;
using platform::runtime::Clock;
using platform::runtime::TimerEvent;

std::shared_ptr<TimeTracker> TimeTracker::create(platform::core::IEventDispatcher* stage)
{
    return std::shared_ptr<TimeTracker>(new TimeTracker(stage));
}

TimeTracker::TimeTracker(platform::core::IEventDispatcher* stage)
    : m_stage(stage), m_timer(std::make_unique<platform::runtime::Timer>(60000))
{
    m_timer->addEventListener(TimerEvent::TIMER, this, &TimeTracker::onTimer);
    if (m_stage) {
        for (bool capture : {true, false}) {
            m_stage->addEventListener(CLICK, this, &TimeTracker::onUserAction, capture);
            m_stage->addEventListener(TAP, this, &TimeTracker::onUserAction, capture);
        }
    }
}

TimeTracker::~TimeTracker()
{
    m_timer->removeEventListener(TimerEvent::TIMER, this, &TimeTracker::onTimer);
    m_timer->stop();
    if (m_stage) {
        for (bool capture : {true, false}) {
            m_stage->removeEventListener(CLICK, this, &TimeTracker::onUserAction, capture);
            m_stage->removeEventListener(TAP, this, &TimeTracker::onUserAction, capture);
        }
    }
}

void TimeTracker::start(double intervalMs, double idleIntervalMs)
{
    m_idleInterval = idleIntervalMs;
    m_lastAction = Clock::getTimer();
    report();
    m_timer->setDelay(intervalMs);
    m_timer->start();
}

void TimeTracker::stop()
{
    m_timer->stop();
}

void TimeTracker::setUploading(bool value)
{
    if (value) {
        m_uploading = true;
        m_stopUpload = false;
    } else {
        m_stopUpload = true;
    }
}

void TimeTracker::setPlayback(bool value)
{
    if (value) {
        m_playback = true;
        m_stopPlayback = false;
    } else {
        m_stopPlayback = true;
    }
}

void TimeTracker::onTimer(platform::core::Event&)
{
    report();
}

void TimeTracker::onUserAction(platform::core::Event&)
{
    m_lastAction = Clock::getTimer();
}

void TimeTracker::report()
{
    bool idle = static_cast<double>(Clock::getTimer() - m_lastAction) >= m_idleInterval;
    if (!m_uploading && !m_playback && idle)
        return;
    auto& host = HostEnvironment::getInstance();
    auto& browser = BrowserDetector::instance();
    Variant details = Variant::object();
    details.set("os", host.operatingSystem());
    details.set("browser", BrowserDetector::textOf(browser.browserName()) + " "
            + BrowserDetector::textOf(browser.browserVersion()));
    details.set("flashVersion", host.runtimeVersion());
    if (m_uploading)
        details.set("uploading", true);
    if (m_playback)
        details.set("playback", true);
    if (m_stopPlayback)
        m_playback = false;
    if (m_stopUpload)
        m_uploading = false;
    EventTrackerFactory::instance().track(Events::CATEGORY_TIME, Events::EVENT_REFRESH, details);
}

}  // namespace foundation::applications::cms::logging
