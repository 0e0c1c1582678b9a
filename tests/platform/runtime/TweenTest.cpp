#include "platform/core/Error.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Reflection.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/Easing.h"
#include "platform/runtime/FrameSource.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Tween.h"
#include "platform/runtime/TweenTarget.h"

#include "support/main/ManualClock.h"
#include "support/main/UncaughtFailureRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Error;
using platform::core::ClassDescriptor;
using platform::core::ReflectedClass;
using platform::core::Reflectable;
using platform::core::Variant;
using platform::runtime::Easing;
using platform::runtime::FrameSource;
using platform::runtime::Tween;
using platform::runtime::TweenTarget;

namespace {

// A reflected object with a field, a read-write property and a read-only one.
class Box : public Reflectable {
    PLATFORM_CLASS_NAME("tests.runtime::Box")
public:
    double x = 0;
    double alpha() const { return m_alpha; }
    void setAlpha(double value) { m_alpha = value; }
    double area() const { return 1; }

    const ClassDescriptor& descriptor() const override { return staticDescriptor(); }
    static const ClassDescriptor& staticDescriptor()
    {
        static const ClassDescriptor d = ReflectedClass<Box>()
                                             .variable("x", &Box::x)
                                             .property("alpha", &Box::alpha, &Box::setAlpha)
                                             .readOnly("area", &Box::area)
                                             .build();
        return d;
    }

private:
    double m_alpha = 1;
};

// A target that records every write with the time it was made.
struct Recorder {
    struct Write {
        double at;
        std::string name;
        double value;
    };
    test::ManualClock* clock;
    double x = 0;
    std::vector<Write> writes;

    std::shared_ptr<TweenTarget> target()
    {
        return TweenTarget::of([this](std::string_view) { return x; },
            [this](std::string_view name, double value) {
                x = value;
                writes.push_back({clock->now(), std::string(name), value});
            });
    }
};

}  // namespace

TEST(Tween, WritesOncePerFrameAndEndsAtTheExactEndValues)
{
    test::ManualClock clock;  // 25 frames per second: one every 40 ms
    auto box = std::make_shared<Box>();
    int completed = 0;
    auto tween = Tween::create(TweenTarget::of(box), 1.0, {{"x", 100}, {"alpha", 0}},
        Tween::Options().onComplete([&](Tween&, const Tween::Params&) { ++completed; }));
    EXPECT_EQ(platform::core::Reflection::unwrap(tween->target()->object()), box);

    clock.advance(500);
    EXPECT_TRUE(tween->started());
    EXPECT_GT(box->x, 0);
    EXPECT_LT(box->x, 100);
    EXPECT_LT(box->alpha(), 1);
    EXPECT_GT(box->alpha(), 0);

    clock.advance(460);  // t = 960, the last frame before the end
    EXPECT_LT(box->x, 100);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween->discarded());

    clock.advance(40);  // t = 1000
    EXPECT_EQ(box->x, 100);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween->discarded());

    box->x = 7;
    clock.advance(1000);
    EXPECT_EQ(box->x, 7);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(clock.pendingTimers(), 0u);  // the facility stops its frame call when idle
}

TEST(Tween, WritesEachFrameOnceFromTheClock)
{
    test::ManualClock clock;
    Recorder recorder{&clock, 0, {}};
    std::vector<double> seenByFrameListener;
    auto frameListener = std::make_shared<platform::core::EventDispatcher>();
    frameListener->addEventListener(
        FrameSource::FRAME, [&](platform::core::Event&) { seenByFrameListener.push_back(recorder.x); });
    FrameSource::subscribe(frameListener);
    Tween::create(recorder.target(), 0.2, {{"x", 10}});  // 200 ms: frames at 40 .. 200

    clock.advance(240);
    ASSERT_EQ(recorder.writes.size(), 5u);
    for (std::size_t i = 0; i < recorder.writes.size(); ++i) {
        EXPECT_EQ(recorder.writes[i].at, 40.0 * double(i + 1));
        EXPECT_EQ(seenByFrameListener.at(i), recorder.writes[i].value);  // written before the broadcast
    }
    EXPECT_EQ(recorder.writes.back().value, 10);
    FrameSource::unsubscribe(frameListener.get());
}

TEST(Tween, CountsItsDelayFromCreationAndReadsStartValuesAfterTheStartCallback)
{
    test::ManualClock clock;
    clock.advance(200);
    auto box = std::make_shared<Box>();
    std::vector<std::string> calls;
    double seenAtStart = -1;
    Tween* started = nullptr;
    auto onStart = [&](Tween& t, const Tween::Params& params) {
        calls.push_back("start " + params.at(0).toString() + " @" + std::to_string(int(clock.now())));
        started = &t;
        seenAtStart = box->x;
        box->x = 50;  // the tween moves from here
    };
    auto onComplete = [&](Tween&, const Tween::Params& params) {
        calls.push_back("complete " + params.at(0).toString() + " @" + std::to_string(int(clock.now())));
    };
    auto tween = Tween::create(TweenTarget::of(box), 0.5, {{"x", 100}},
        Tween::Options().delay(0.3).onStart(onStart, {Variant("a")}).onComplete(onComplete, {Variant(2)}));

    clock.advance(100);
    box->x = 20;  // changed while the tween waits
    clock.advance(180);  // t = 480
    EXPECT_FALSE(tween->started());
    EXPECT_EQ(box->x, 20);

    clock.advance(40);  // t = 520: 200 + 300 ms have passed
    EXPECT_TRUE(tween->started());
    EXPECT_EQ(started, tween.get());
    EXPECT_EQ(seenAtStart, 20);
    EXPECT_GE(box->x, 50);
    EXPECT_LT(box->x, 100);

    clock.advance(440);  // t = 960
    EXPECT_LT(box->x, 100);
    clock.advance(40);  // t = 1000: 200 + 300 + 500 ms
    EXPECT_EQ(box->x, 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"start a @520", "complete 2 @1000"}));
}

TEST(Tween, KillStopsWithoutCallbacks)
{
    test::ManualClock clock;
    auto box = std::make_shared<Box>();
    int callbacks = 0;
    auto count = [&](Tween&, const Tween::Params&) { ++callbacks; };
    auto options = Tween::Options().onStart(count).onComplete(count);

    auto waiting = Tween::create(TweenTarget::of(box), 1, {{"alpha", 0}}, Tween::Options().delay(1));
    auto running = Tween::create(TweenTarget::of(box), 1, {{"x", 100}}, options);
    clock.advance(400);
    ASSERT_EQ(callbacks, 1);  // the running tween's start
    double reached = box->x;
    EXPECT_GT(reached, 0);

    running->kill();
    waiting->kill();
    EXPECT_TRUE(running->discarded());
    EXPECT_TRUE(waiting->discarded());
    EXPECT_EQ(clock.pendingTimers(), 0u);

    clock.advance(3000);
    EXPECT_EQ(box->x, reached);
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_EQ(callbacks, 1);

    running->forceToEnd();  // a discarded tween stays as it is
    EXPECT_EQ(box->x, reached);
    EXPECT_EQ(callbacks, 1);
}

TEST(Tween, ForceToEndWritesTheEndValuesAndCompletesOnce)
{
    test::ManualClock clock;
    auto box = std::make_shared<Box>();
    std::vector<std::string> calls;
    auto record = [&](std::string what) {
        return [&calls, what](Tween&, const Tween::Params&) { calls.push_back(what); };
    };

    auto running = Tween::create(TweenTarget::of(box), 1, {{"x", 100}},
        Tween::Options().onStart(record("start running")).onComplete(record("complete running")));
    auto waiting = Tween::create(TweenTarget::of(box), 1, {{"alpha", 0.25}},
        Tween::Options().delay(5).onStart(record("start waiting")).onComplete(record("complete waiting")));
    clock.advance(200);

    running->forceToEnd();
    EXPECT_EQ(box->x, 100);
    EXPECT_TRUE(running->discarded());
    waiting->forceToEnd();  // not started yet: its start callback runs first
    EXPECT_EQ(box->alpha(), 0.25);
    running->forceToEnd();
    waiting->kill();

    box->x = 3;
    clock.advance(10000);
    EXPECT_EQ(box->x, 3);
    EXPECT_EQ(calls,
        (std::vector<std::string>{"start running", "complete running", "start waiting", "complete waiting"}));
}

TEST(Tween, CallbacksMayChainKillOrForceTweens)
{
    test::ManualClock clock;
    auto box = std::make_shared<Box>();
    std::shared_ptr<Tween> rise;

    // A scroll of 0.8 s, then a rise of 0.3 s made when the scroll ends.
    Tween::create(TweenTarget::of(box), 0.8, {{"x", -50}}, Tween::Options().onComplete([&](Tween&, const Tween::Params&) {
        rise = Tween::create(TweenTarget::of(box), 0.3, {{"alpha", 0}});
    }));
    clock.advance(800);
    ASSERT_TRUE(rise);
    EXPECT_EQ(box->x, -50);
    clock.advance(280);  // t = 1080
    EXPECT_FALSE(rise->discarded());
    clock.advance(40);  // t = 1120, the first frame after 1100
    EXPECT_TRUE(rise->discarded());
    EXPECT_EQ(box->alpha(), 0);

    // A start callback that kills its own tween leaves the values alone; one that forces it ends it.
    box->x = 1;
    auto killed = Tween::create(TweenTarget::of(box), 1, {{"x", 9}},
        Tween::Options().onStart([](Tween& t, const Tween::Params&) { t.kill(); }));
    auto forced = Tween::create(TweenTarget::of(box), 1, {{"alpha", 0.5}},
        Tween::Options().onStart([](Tween& t, const Tween::Params&) { t.forceToEnd(); }));
    clock.advanceFrames(1);
    EXPECT_TRUE(killed->discarded());
    EXPECT_EQ(box->x, 1);
    EXPECT_TRUE(forced->discarded());
    EXPECT_EQ(box->alpha(), 0.5);
}

TEST(Tween, AFailingCallbackIsReportedAndOtherTweensGoOn)
{
    test::ManualClock clock;
    test::UncaughtFailureRecorder failures;
    auto box = std::make_shared<Box>();
    auto failing = Tween::create(TweenTarget::of(box), 0.1, {{"x", 10}},
        Tween::Options()
            .onStart([](Tween&, const Tween::Params&) { throw std::runtime_error("start broke"); })
            .onComplete([](Tween&, const Tween::Params&) { throw std::runtime_error("end broke"); }));
    auto other = Tween::create(TweenTarget::of(box), 0.1, {{"alpha", 0}});

    clock.advance(200);
    EXPECT_TRUE(failing->discarded());
    EXPECT_TRUE(other->discarded());
    EXPECT_EQ(box->x, 10);
    EXPECT_EQ(box->alpha(), 0);
    ASSERT_EQ(failures.texts().size(), 2u);
    EXPECT_NE(failures.texts()[0].find("start broke"), std::string::npos);
    EXPECT_NE(failures.texts()[1].find("end broke"), std::string::npos);
}

TEST(Tween, TweensDynamicObjectsAndFunctionPairs)
{
    test::ManualClock clock;
    Variant record = Variant::object({{"left", 5}, {"top", 0}});
    double scroll = 0;
    auto pair = TweenTarget::of([&](std::string_view) { return scroll; }, [&](std::string_view, double v) { scroll = v; });

    Tween::create(TweenTarget::of(record), 0.4, {{"left", -12.5}, {"top", 3}}, Tween::Options().ease(Easing::linear));
    Tween::create(pair, 0.4, {{"scrollH", 240}}, Tween::Options().ease(Easing::inOut(0.5)));
    clock.advance(400);
    EXPECT_EQ(record.get("left").toNumber(), -12.5);
    EXPECT_EQ(record.get("top").toNumber(), 3);
    EXPECT_EQ(scroll, 240);
}

TEST(Tween, RejectsBadArguments)
{
    auto box = std::make_shared<Box>();
    {
        platform::runtime::Services::Scoped<platform::runtime::Driver> noDriver(nullptr);
        EXPECT_THROW(Tween::create(TweenTarget::of(box), 1, {{"x", 1}}), Error);
    }
    test::ManualClock clock;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"no target", [] { Tween::create(nullptr, 1, {{"x", 1}}); }},
        {"negative duration", [&] { Tween::create(TweenTarget::of(box), -1, {{"x", 1}}); }},
        {"infinite duration", [&] { Tween::create(TweenTarget::of(box), inf, {{"x", 1}}); }},
        {"NaN delay", [&] { Tween::create(TweenTarget::of(box), 1, {{"x", 1}}, Tween::Options().delay(nan)); }},
        {"NaN end value", [&] { Tween::create(TweenTarget::of(box), 1, {{"x", nan}}); }},
        {"unknown property", [&] { Tween::create(TweenTarget::of(box), 1, {{"y", 1}}); }},
        {"read-only property", [&] { Tween::create(TweenTarget::of(box), 1, {{"area", 2}}); }},
        {"absent object field", [&] { Tween::create(TweenTarget::of(Variant::object()), 1, {{"x", 1}}); }},
        {"null reflected object", [] { TweenTarget::of(std::shared_ptr<Reflectable>()); }},
        {"undefined object", [] { TweenTarget::of(Variant()); }},
        {"missing setter", [] { TweenTarget::of([](std::string_view) { return 0.0; }, nullptr); }},
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.make(), Error) << c.what;
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(Easing, CurvesRunFromZeroToOne)
{
    struct Case {
        const char* name;
        std::function<double(double)> curve;
        double atQuarter;
        double atHalf;
    };
    const std::vector<Case> cases = {
        {"linear", Easing::linear, 0.25, 0.5},
        {"quadIn", Easing::quadIn, 0.0625, 0.25},
        {"quadOut", Easing::quadOut, 0.4375, 0.75},
        {"quadInOut", Easing::quadInOut, 0.125, 0.5},
        {"default", Easing::defaultCurve, 0.4375, 0.75},
        {"inOut half", Easing::inOut(0.5), 0.125, 0.5},
        {"inOut half, linear phases", Easing::inOut(0.5, Easing::linear, Easing::linear), 0.25, 0.5},
        {"inOut quarter", Easing::inOut(0.25), 0.25, 0.25 + 0.75 * Easing::quadOut(1.0 / 3)},
        {"inOut all in", Easing::inOut(1), 0.0625, 0.25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.curve(0), 0) << c.name;
        EXPECT_DOUBLE_EQ(c.curve(0.25), c.atQuarter) << c.name;
        EXPECT_DOUBLE_EQ(c.curve(0.5), c.atHalf) << c.name;
        EXPECT_DOUBLE_EQ(c.curve(1), 1) << c.name;
    }
}
