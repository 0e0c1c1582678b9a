#include "platform/runtime/FrameSource.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Timer.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using platform::core::Event;
using platform::core::EventDispatcher;
using platform::runtime::Driver;
using platform::runtime::FrameSource;
using platform::runtime::Scheduler;
using platform::runtime::Services;
using platform::runtime::Timer;
using platform::runtime::TimerEvent;

namespace {

// Records "<name>:<type>@<virtual ms>" for every event of a timer.
struct Trace {
    explicit Trace(test::ManualClock& c) : clock(c) {}
    test::ManualClock& clock;
    std::vector<std::string> lines;

    void watch(Timer& timer, const std::string& name)
    {
        for (const auto& type : {TimerEvent::TICK, TimerEvent::TICKS_DONE})
            timer.addEventListener(type, [this, name, &timer](Event& e) {
                lines.push_back(name + ":" + e.type() + "#" + std::to_string(timer.currentCount()) + "@"
                    + std::to_string(static_cast<long>(clock.now())));
            });
    }
};

}  // namespace

TEST(Timer, TicksAtEachIntervalThenReportsTicksDoneAndStops)
{
    test::ManualClock clock;
    Trace trace{clock};
    Timer timer(100, 3);
    trace.watch(timer, "t");
    timer.start();
    EXPECT_TRUE(timer.running());

    clock.advance(1000);

    EXPECT_EQ(trace.lines, (std::vector<std::string>{"t:tick#1@100", "t:tick#2@200", "t:tick#3@300",
                               "t:ticksDone#3@300"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_EQ(clock.pendingTimers(), 0u);
    EXPECT_EQ(TimerEvent::TIMER, TimerEvent::TICK);
}

TEST(Timer, AdvancingTenIntervalsAtOnceGivesTenTicks)
{
    test::ManualClock clock;
    Timer timer(1000);
    std::vector<double> at;
    timer.addEventListener(TimerEvent::TICK, [&](Event&) { at.push_back(clock.now()); });
    timer.start();

    clock.advance(9999);
    EXPECT_EQ(timer.currentCount(), 9);
    clock.advance(1);
    ASSERT_EQ(at.size(), 10u);
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_EQ(at[i], 1000.0 * static_cast<double>(i + 1));
    EXPECT_TRUE(timer.running());
}

TEST(Timer, DueCallsRunInTimeOrderAndTiesInStartOrder)
{
    test::ManualClock clock;
    Trace trace{clock};
    Timer a(20, 3), b(30, 2), c(20, 1);
    trace.watch(a, "a");
    trace.watch(b, "b");
    trace.watch(c, "c");
    a.start();
    b.start();
    c.start();
    Scheduler::callAfter(60, [&] { trace.lines.push_back("delay@" + std::to_string(long(clock.now()))); });

    clock.advance(100);

    // At 60, a's tick was scheduled after b's, yet a was started first.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a:tick#1@20", "c:tick#1@20", "c:ticksDone#1@20",
                               "b:tick#1@30", "a:tick#2@40", "a:tick#3@60", "a:ticksDone#3@60",
                               "b:tick#2@60", "b:ticksDone#2@60", "delay@60"}));
}

TEST(Timer, ChangingTheDelayOfARunningTimerRestartsTheWait)
{
    test::ManualClock clock;
    Timer timer(5000);
    timer.start();
    clock.advance(3000);
    timer.setDelay(30000);
    clock.advance(29999);
    EXPECT_EQ(timer.currentCount(), 0);
    clock.advance(1);
    EXPECT_EQ(timer.currentCount(), 1);
    clock.advance(30000);
    EXPECT_EQ(timer.currentCount(), 2);

    timer.stop();
    timer.setDelay(10);  // a stopped timer only keeps the value
    clock.advance(100);
    EXPECT_EQ(timer.currentCount(), 2);
    EXPECT_EQ(timer.delay(), 10);
}

TEST(Timer, StartStopResetAndRestartAfterCompletion)
{
    test::ManualClock clock;
    Trace trace{clock};
    Timer timer(10, 2);
    trace.watch(timer, "t");

    timer.start();
    clock.advance(10);
    timer.stop();
    clock.advance(50);
    EXPECT_EQ(timer.currentCount(), 1);  // stop keeps the count
    timer.start();
    timer.start();  // no effect while running
    clock.advance(10);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 2);

    trace.lines.clear();
    timer.start();  // a completed timer begins a new run from 0, without an immediate ticksDone
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_TRUE(trace.lines.empty());
    clock.advance(20);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"t:tick#1@80", "t:tick#2@90", "t:ticksDone#2@90"}));

    timer.start();
    clock.advance(10);
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(Timer, LoweringTheRepeatCountToTheCountStopsTheTimer)
{
    test::ManualClock clock;
    Timer timer(10);
    int done = 0;
    timer.addEventListener(TimerEvent::TICKS_DONE, [&](Event&) { ++done; });
    timer.start();
    clock.advance(30);
    timer.setRepeatCount(2);
    EXPECT_FALSE(timer.running());
    clock.advance(100);
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_EQ(done, 0);
}

TEST(Timer, ZeroDelayTicksOncePerFrameBeforeTheFrameBroadcast)
{
    test::ManualClock clock;
    std::vector<std::string> order;
    auto source = std::make_shared<EventDispatcher>();
    source->addEventListener(FrameSource::FRAME, [&](Event&) { order.push_back("frame@" + std::to_string(long(clock.now()))); });
    FrameSource::subscribe(source);

    Timer timer(0);
    timer.addEventListener(TimerEvent::TICK, [&](Event&) { order.push_back("tick@" + std::to_string(long(clock.now()))); });
    timer.start();
    clock.advanceFrames(3);

    EXPECT_EQ(order, (std::vector<std::string>{"tick@40", "frame@40", "tick@80", "frame@80", "tick@120", "frame@120"}));
    EXPECT_EQ(timer.currentCount(), 3);

    Scheduler::setFrameRate(10);  // the per-frame tick follows the new cadence
    order.clear();
    clock.advance(100);
    EXPECT_EQ(order, (std::vector<std::string>{"tick@220", "frame@220"}));
    FrameSource::unsubscribe(source.get());
}

TEST(Timer, ListenerMayDestroyItsTimer)
{
    test::ManualClock clock;
    auto timer = std::make_unique<Timer>(10, 1);
    int ticks = 0;
    timer->addEventListener(TimerEvent::TICK, [&](Event&) {
        ++ticks;
        timer.reset();
    });
    timer->start();
    clock.advance(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(Timer, DestroyedTimerLeavesNothingScheduled)
{
    test::ManualClock clock;
    {
        Timer timer(10);
        timer.start();
        EXPECT_EQ(clock.pendingTimers(), 1u);
    }
    EXPECT_EQ(clock.pendingTimers(), 0u);
    clock.advance(100);
}

TEST(Timer, RejectsBadDelaysAndNeedsADriverToStart)
{
    EXPECT_THROW(Timer{-1}, platform::Error);
    EXPECT_THROW(Timer{std::numeric_limits<double>::quiet_NaN()}, platform::Error);
    Timer timer(10);
    EXPECT_THROW(timer.setDelay(-5), platform::Error);
    EXPECT_EQ(timer.delay(), 10);

    Services::Scoped<Driver> none(nullptr);
    EXPECT_THROW(timer.start(), platform::Error);
    EXPECT_FALSE(timer.running());
    timer.stop();  // harmless without a driver
}
