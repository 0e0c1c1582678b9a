#include "platform/runtime/Driver.h"
#include "platform/runtime/FrameSource.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Timer.h"

#include "support/main/ManualClock.h"
#include "support/main/UncaughtFailureRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::core::Event;
using platform::core::EventDispatcher;
using platform::runtime::FrameSource;
using platform::runtime::Scheduler;
using platform::runtime::Timer;
using platform::runtime::TimerEvent;

namespace {

// Restores the frame hooks that a test replaced.
struct HookScope {
    std::function<void()> validation;
    std::function<void()> render;
    HookScope(std::function<void()> v, std::function<void()> r)
        : validation(Scheduler::setValidationPass(std::move(v))), render(Scheduler::setRenderStep(std::move(r)))
    {
    }
    ~HookScope()
    {
        Scheduler::setValidationPass(validation);
        Scheduler::setRenderStep(render);
    }
};

std::shared_ptr<EventDispatcher> frameListener(std::function<void()> onFrame)
{
    auto target = std::make_shared<EventDispatcher>();
    target->addEventListener(FrameSource::FRAME, [onFrame](Event&) { onFrame(); });
    FrameSource::subscribe(target);
    return target;
}

}  // namespace

TEST(Scheduler, DelayedCallRunsOnceAfterItsDelayAndCanBeCancelled)
{
    test::ManualClock clock;
    std::vector<std::string> ran;
    auto kept = Scheduler::callAfter(500, [&] { ran.push_back("kept@" + std::to_string(long(clock.now()))); });
    auto dropped = Scheduler::callAfter(500, [&] { ran.push_back("dropped"); });
    Scheduler::callAfter(-20, [&] { ran.push_back("negative@" + std::to_string(long(clock.now()))); });
    EXPECT_TRUE(kept.pending());
    dropped.cancel();
    EXPECT_FALSE(dropped.pending());

    clock.advance(499);
    EXPECT_EQ(ran, (std::vector<std::string>{"negative@0"}));
    clock.advance(1);
    clock.advance(5000);
    EXPECT_EQ(ran, (std::vector<std::string>{"negative@0", "kept@500"}));
    EXPECT_FALSE(kept.pending());
    kept.cancel();  // after it ran: nothing happens
    EXPECT_EQ(clock.pendingTimers(), 0u);
    EXPECT_THROW(Scheduler::callAfter(std::numeric_limits<double>::quiet_NaN(), [] {}), platform::Error);
}

TEST(Scheduler, OneFrameRunsTimersFrameDeferredValidationAndRenderInOrder)
{
    test::ManualClock clock;
    std::vector<std::string> order;
    HookScope hooks([&] { order.push_back("validate"); }, [&] { order.push_back("render"); });
    auto listener = frameListener([&] {
        order.push_back("frame");
        Scheduler::callNextFrame([&] { order.push_back("nextFrame"); });
    });
    Scheduler::callAfter(40, [&] {
        order.push_back("delay");
        Scheduler::callLater([&] {
            order.push_back("deferred");
            EXPECT_TRUE(Scheduler::isRunningDeferred());
            Scheduler::callLater([&] { order.push_back("deferredAgain"); });
        });
    });

    clock.advance(40);
    EXPECT_EQ(order, (std::vector<std::string>{"delay", "frame", "deferred", "validate", "render"}));
    EXPECT_FALSE(Scheduler::isRunningDeferred());

    order.clear();
    clock.advanceFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "nextFrame", "deferredAgain", "validate", "render"}));
    FrameSource::unsubscribe(listener.get());
}

TEST(Scheduler, RunDeferredRunsQueuedCallsAndValidationWithoutAFrame)
{
    test::ManualClock clock;
    std::vector<std::string> order;
    HookScope hooks([&] { order.push_back("validate"); }, [&] { order.push_back("render"); });
    Scheduler::callLater([&] { order.push_back("a"); });
    Scheduler::callLater([&] { order.push_back("b"); });
    clock.runDeferred();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "validate"}));
    EXPECT_EQ(clock.now(), 0);
    EXPECT_EQ(clock.driver().frameCount(), 0u);
}

TEST(Scheduler, FramesFollowTheFrameRate)
{
    test::ManualClock clock;
    int frames = 0;
    auto listener = frameListener([&] { ++frames; });
    EXPECT_EQ(Scheduler::frameRate(), 25);

    clock.advance(1000);
    EXPECT_EQ(frames, 25);

    Scheduler::setFrameRate(1);  // as when the application is throttled
    clock.advance(999);
    EXPECT_EQ(frames, 25);
    clock.advance(1);
    EXPECT_EQ(frames, 26);

    Scheduler::setFrameRate(10);  // the next frame comes one new interval after the last one
    EXPECT_DOUBLE_EQ(clock.driver().nextFrameTime(), 2100);
    clock.advance(50);
    Scheduler::setFrameRate(1);
    clock.advance(500);
    Scheduler::setFrameRate(10);  // overdue under the new rate: the next step of its cadence
    EXPECT_DOUBLE_EQ(clock.driver().nextFrameTime(), 2600);
    clock.advance(1000);
    EXPECT_EQ(frames, 36);
    EXPECT_DOUBLE_EQ(clock.driver().nextFrameTime(), 3600);

    Scheduler::setFrameRate(5000);
    EXPECT_EQ(Scheduler::frameRate(), 1000);
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(Scheduler::setFrameRate(bad), platform::Error) << bad;
    FrameSource::unsubscribe(listener.get());
}

TEST(FrameSource, BroadcastsInSubscriptionOrderAndHoldsTargetsWeakly)
{
    test::ManualClock clock;
    std::vector<std::string> order;
    std::shared_ptr<EventDispatcher> third;
    auto first = frameListener([&] { order.push_back("first"); });
    auto second = frameListener([&] {
        order.push_back("second");
        FrameSource::unsubscribe(third.get());  // takes effect within this broadcast
    });
    third = frameListener([&] { order.push_back("third"); });
    FrameSource::subscribe(first);  // already subscribed: keeps its place
    EXPECT_EQ(FrameSource::count(), 3u);

    clock.advanceFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    order.clear();
    second.reset();
    EXPECT_EQ(FrameSource::count(), 1u);
    clock.advanceFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    FrameSource::unsubscribe(first.get());
    EXPECT_EQ(FrameSource::count(), 0u);
}

TEST(FrameSource, AFailingListenerIsReportedAndTheOthersStillGetTheFrame)
{
    test::ManualClock clock;
    test::UncaughtFailureRecorder failures;
    int later = 0;
    auto failing = frameListener([] { throw std::runtime_error("frame handler broke"); });
    auto healthy = frameListener([&] { ++later; });

    clock.advanceFrames(2);

    EXPECT_EQ(later, 2);
    EXPECT_EQ(failures.texts(), (std::vector<std::string>{"frame handler broke", "frame handler broke"}));
    FrameSource::unsubscribe(failing.get());
    FrameSource::unsubscribe(healthy.get());
}

TEST(ManualDriver, RejectsStepsBackAndNestedAdvancing)
{
    test::ManualClock clock;
    test::UncaughtFailureRecorder failures;
    EXPECT_THROW(clock.advance(-1), platform::Error);
    Scheduler::callAfter(10, [&] { clock.advance(10); });
    clock.advance(10);
    ASSERT_EQ(failures.texts().size(), 1u);
    EXPECT_NE(failures.texts()[0].find("already running"), std::string::npos);
    EXPECT_EQ(clock.now(), 10);
}
