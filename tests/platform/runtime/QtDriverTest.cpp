#include "platform/core/EventDispatcher.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameSource.h"
#include "platform/runtime/QtDriver.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using platform::core::Event;
using platform::core::EventDispatcher;
using platform::runtime::Clock;
using platform::runtime::Driver;
using platform::runtime::FrameSource;
using platform::runtime::QtDriver;
using platform::runtime::Scheduler;
using platform::runtime::Services;
using platform::runtime::Timer;
using platform::runtime::TimerEvent;

namespace {

// Runs the Qt event loop until `done` holds or `timeoutMs` of real time pass.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(timeoutMs, &loop, [&] { loop.quit(); });
    loop.exec();
    return done();
}

struct FrameCounter {
    std::shared_ptr<EventDispatcher> target = std::make_shared<EventDispatcher>();
    int frames = 0;
    FrameCounter()
    {
        target->addEventListener(FrameSource::FRAME, [this](Event&) { ++frames; });
        FrameSource::subscribe(target);
    }
    ~FrameCounter() { FrameSource::unsubscribe(target.get()); }
};

}  // namespace

TEST(QtDriver, RunsDelaysTimersAndFramesInRealTime)
{
    Services::Scoped<Driver> driver(QtDriver::create());
    FrameCounter counter;
    QElapsedTimer real;
    real.start();
    qint64 delayAt = -1;
    Scheduler::callAfter(20, [&] { delayAt = real.elapsed(); });
    Timer timer(10, 3);
    int done = 0;
    timer.addEventListener(TimerEvent::TICKS_DONE, [&](Event&) { ++done; });
    timer.start();
    bool deferredRan = false;
    Scheduler::callLater([&] { deferredRan = true; });

    ASSERT_TRUE(pumpUntil([&] { return delayAt >= 0 && done == 1 && counter.frames >= 3; }, 5000));

    EXPECT_GE(delayAt, 19);
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_TRUE(deferredRan);
    EXPECT_GE(Clock::getTimer(), 2 * 40 - 1);  // the first frame at once, two more at 25 per second
    EXPECT_GT(Clock::wallClock(), 1.6e12);
}

TEST(QtDriver, RunsTheFirstFrameAsSoonAsTheLoopTurns)
{
    Services::Scoped<Driver> driver(QtDriver::create());
    int frames = 0;
    double firstAt = -1;
    auto previous = Scheduler::setRenderStep([&] {
        if (frames++ == 0)
            firstAt = Clock::getTimer();
    });
    // What the program builds before the loop starts shows in that first frame, not one interval on.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(pumpUntil([&] { return frames >= 2; }, 5000));
    Scheduler::setRenderStep(std::move(previous));

    EXPECT_GE(firstAt, 10);
    EXPECT_LT(firstAt, 40);
}

TEST(QtDriver, DoesNotBurstTicksMissedWhileTheThreadWasBusy)
{
    Services::Scoped<Driver> driver(QtDriver::create());
    FrameCounter counter;
    Timer timer(10);
    timer.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // ten ticks and three frames fall due meanwhile

    QElapsedTimer real;
    real.start();
    pumpUntil([&] { return timer.currentCount() >= 1; }, 2000);
    int afterStall = timer.currentCount();
    int framesAfterStall = counter.frames;
    pumpUntil([] { return false; }, 15);

    EXPECT_LE(afterStall, 2);  // a burst would give ten at once
    EXPECT_LE(framesAfterStall, 2);
    EXPECT_LE(timer.currentCount(), 2 + static_cast<int>(real.elapsed() / 10));
    timer.stop();
}

TEST(QtDriver, FramesRestWhileNothingNeedsThemAndComeBackForAnyEvent)
{
    auto qt = QtDriver::create();
    Services::Scoped<Driver> driver(qt);
    int frames = 0;
    auto previous = Scheduler::setRenderStep([&] { ++frames; });
    // Runs the loop for `ms` with nothing to deliver but the timer that ends the wait (which, as any
    // event, wakes the frames once more).
    auto idleFor = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, [&] { loop.quit(); });
        loop.exec();
    };

    idleFor(400);  // ten steps of the cadence: one frame, then the frames rest
    EXPECT_LE(frames, 2);
    int before = frames;
    idleFor(400);
    EXPECT_LE(frames, before + 2);

    // A posted call (a reply, input, a decoder's report) brings a frame that shows what it changed.
    bool changed = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { changed = true; }, Qt::QueuedConnection);
    before = frames;
    idleFor(200);
    EXPECT_TRUE(changed);
    EXPECT_GT(frames, before);

    // A "frame" listener keeps the frames coming; once it is gone they rest again.
    {
        FrameCounter counter;
        idleFor(400);
        EXPECT_GE(counter.frames, 5);
    }
    idleFor(200);
    before = frames;
    idleFor(400);
    EXPECT_LE(frames, before + 2);

    // So does a due call, for the frame after it.
    bool called = false;
    Scheduler::callAfter(100, [&] { called = true; });
    before = frames;
    idleFor(300);
    EXPECT_TRUE(called);
    EXPECT_GT(frames, before);
    Scheduler::setRenderStep(std::move(previous));
}
