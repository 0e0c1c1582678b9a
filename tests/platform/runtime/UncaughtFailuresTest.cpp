#include "platform/runtime/Application.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/UncaughtFailures.h"

#include "support/main/ManualClock.h"
#include "support/main/UncaughtFailureRecorder.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <stdexcept>
#include <string>
#include <vector>

using platform::core::Event;
using platform::core::EventDispatcher;
using platform::core::Listener;
using platform::runtime::Application;
using platform::runtime::Scheduler;
using platform::runtime::Timer;
using platform::runtime::TimerEvent;
using platform::runtime::UncaughtFailureEvent;
using platform::runtime::UncaughtFailures;

namespace {

struct AppListener {
    std::string type;
    Listener listener;
    template <class F>
    AppListener(const std::string& t, F&& fn)
        : type(t), listener(Application::getInstance().addEventListener(t, std::forward<F>(fn)))
    {
    }
    ~AppListener() { Application::getInstance().removeEventListener(type, listener); }
};

}  // namespace

TEST(UncaughtFailures, AFailingTimerListenerIsDispatchedOnTheApplicationAndTheTimerGoesOn)
{
    test::ManualClock clock;
    test::UncaughtFailureRecorder recorder;
    std::vector<std::string> seen;
    AppListener listener(UncaughtFailureEvent::UNCAUGHT_FAILURE, [&](UncaughtFailureEvent& e) {
        seen.push_back(e.text());
        EXPECT_TRUE(e.cancelable());
        EXPECT_TRUE(e.isException());
        e.preventDefault();
    });
    Timer timer(100, 3);
    timer.addEventListener(TimerEvent::TICK, [&](Event&) {
        if (timer.currentCount() == 2)
            throw std::runtime_error("tick failed");
    });
    int done = 0;
    timer.addEventListener(TimerEvent::TICKS_DONE, [&](Event&) { ++done; });
    timer.start();

    clock.advance(300);

    EXPECT_EQ(seen, (std::vector<std::string>{"tick failed"}));
    EXPECT_TRUE(recorder.texts().empty());  // the listener prevented the default report
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_EQ(done, 1);
}

TEST(UncaughtFailures, WithoutAListenerTheDefaultReportRunsAndTheLoopContinues)
{
    test::ManualClock clock;
    bool after = false;
    Scheduler::callAfter(10, [] { throw platform::Error("bad state", 1009); });
    Scheduler::callAfter(10, [&] { after = true; });
    {
        test::UncaughtFailureRecorder recorder;
        clock.advance(10);
        EXPECT_EQ(recorder.texts(), (std::vector<std::string>{"Error #1009: bad state"}));
        EXPECT_TRUE(after);
    }

    testing::internal::CaptureStderr();
    Scheduler::callLater([] { throw 42; });
    clock.runDeferred();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "uncaughtFailure: Unknown exception\n");
}

TEST(UncaughtFailures, AFailureInsideTheFailureListenerIsReportedNotRedispatched)
{
    test::ManualClock clock;
    test::UncaughtFailureRecorder recorder;
    int calls = 0;
    AppListener listener(UncaughtFailureEvent::UNCAUGHT_FAILURE, [&](Event&) {
        ++calls;
        throw std::runtime_error("handler broke");
    });
    UncaughtFailures::report(std::make_exception_ptr(std::runtime_error("first")));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(recorder.texts(), (std::vector<std::string>{"handler broke", "first"}));
}

TEST(UncaughtFailures, ErrorEventsWithoutListenersBecomeError3002)
{
    test::UncaughtFailureRecorder recorder;
    EventDispatcher loader;
    auto failure = Event::make("ioFailure");
    EXPECT_TRUE(UncaughtFailures::dispatchOrReport(loader, failure, "Error #3001: connection refused"));
    EXPECT_EQ(recorder.texts(),
        (std::vector<std::string>{"Error #3002: Unhandled ioFailure: Error #3001: connection refused"}));

    recorder.clear();
    int heard = 0;
    loader.addEventListener("ioFailure", [&](Event&) { ++heard; });
    UncaughtFailures::dispatchOrReport(loader, Event::make("ioFailure"), "Error #3001: connection refused");
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(recorder.texts().empty());
}

TEST(UncaughtFailures, ExceptionsFromQtEventHandlersAreCaughtAtTheLoop)
{
    test::ManualClock clock;
    test::UncaughtFailureRecorder recorder;
    bool ranAfter = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("slot failed"); });
    QTimer::singleShot(1, [&] { ranAfter = true; });
    EXPECT_TRUE(clock.runUntil([&] { return ranAfter; }, 5000));
    EXPECT_EQ(recorder.texts(), (std::vector<std::string>{"slot failed"}));
    EXPECT_EQ(clock.now(), 0);  // real events do not move virtual time
    EXPECT_FALSE(clock.runUntil([] { return false; }, 20));
}
