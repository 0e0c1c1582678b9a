#include "platform/core/EventDispatcher.h"
#include "platform/runtime/FrameSource.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Timer.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>

using platform::core::Event;
using platform::core::EventDispatcher;
using platform::runtime::FrameSource;
using platform::runtime::Scheduler;
using platform::runtime::Timer;
using platform::runtime::TimerEvent;

// Five virtual minutes of timers, delays, frames and deferred calls.
TEST(ManualDriver, FiveMinutesOfTimersAndFramesRunInWellUnderASecond)
{
    test::ManualClock clock;
    // Processor time of this process, so that other work on the machine does not count.
    std::clock_t started = std::clock();

    Timer poll(1000), watch(20000, 5), perFrame(0), keepAlive(30000);
    int pollTicks = 0, watchTicks = 0, watchDone = 0, frameTicks = 0, keepAliveTicks = 0;
    poll.addEventListener(TimerEvent::TICK, [&](Event&) { ++pollTicks; });
    watch.addEventListener(TimerEvent::TICK, [&](Event&) { ++watchTicks; });
    watch.addEventListener(TimerEvent::TICKS_DONE, [&](Event&) { ++watchDone; });
    perFrame.addEventListener(TimerEvent::TICK, [&](Event&) { ++frameTicks; });
    keepAlive.addEventListener(TimerEvent::TICK, [&](Event&) { ++keepAliveTicks; });
    for (auto* timer : {&poll, &watch, &perFrame, &keepAlive})
        timer->start();

    int chained = 0;
    std::function<void()> chain = [&] {
        ++chained;
        Scheduler::callAfter(2000, chain);
    };
    Scheduler::callAfter(2000, chain);

    int frames = 0, deferred = 0;
    auto source = std::make_shared<EventDispatcher>();
    source->addEventListener(FrameSource::FRAME, [&](Event&) {
        ++frames;
        Scheduler::callLater([&] { ++deferred; });
    });
    FrameSource::subscribe(source);

    clock.advance(300000);
    double realMs = 1000.0 * static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;

    EXPECT_EQ(pollTicks, 300);
    EXPECT_EQ(watchTicks, 5);
    EXPECT_EQ(watchDone, 1);
    EXPECT_EQ(keepAliveTicks, 10);
    EXPECT_EQ(chained, 150);
    EXPECT_EQ(frames, 7500);
    EXPECT_EQ(frameTicks, 7500);
    EXPECT_EQ(deferred, 7500);
    EXPECT_EQ(clock.pendingTimers(), 4u);  // poll, per-frame, keep-alive and the chain
    EXPECT_LT(realMs, 1000);
    FrameSource::unsubscribe(source.get());
}
