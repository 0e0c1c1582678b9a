/*
 * Plays animations on real shapes under a hand-moved clock and checks the values the player
 * writes, the events it causes and the time at which it reports the end. The fixture sets up a
 * slide, hands its manager to the player, and builds shapes whose events are logged with times. A
 * test makes animations with the fixture's helpers, gives them to the player, advances the clock
 * and compares the shape, its log and the finish times. Tweens move on as the clock is advanced,
 * so each expected number belongs to an exact millisecond. Tests that read start times from the
 * log set the frame rate to 1000 first.
 */
#include "riaFramework/common/gui/controls/animation/control/AnimationManager.h"

#include "support/main/ManualClock.h"

#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationEvent.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationGroup.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "riaFramework/common/gui/controls/animation/data/TriggerFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/vector/SolidFill.h"
#include "support/display/ImageCompare.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using applications::common::gui::controls::animation::control::AnimationManager;
using namespace applications::common::gui::controls::animation::data;
using riaFramework::data::ShapeRectangle;
using riaFramework::events::ShapeEvent;
using Box = std::shared_ptr<ShapeRectangle>;

// The tweens' default curve.
double eased(double fraction)
{
    // Fast at first, then slowing: 0.2 gives 0.36 and 0.6 gives 0.84, so a move from -100 to 300
    // stands at 44 and then at 236. The expected values in these tests are built on this formula,
    // so it has to match the player's curve.
    return 1 - (1 - fraction) * (1 - fraction);
}

// Supplies the concrete DrawingManager, because the exit-mode test casts the factory's drawing
// manager down to it to switch between navigation and selection. With another manager type that
// cast would give null.
class NavigatingFactory : public riaFramework::factories::EditorFrameworkFactory {
protected:
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(
        riaFramework::factories::FrameworkFactory& factory) override
    {
        return std::make_shared<riaFramework::managers::DrawingManager>(factory);
    }
};

// What a shape went through: each redraw with the values drawn, and its visibility changes, with times.
struct Trace {
    // Values are copied from the shape when the event arrives, so an entry still tells what was
    // drawn on that frame after the shape has moved on or been restored.
    struct Entry {
        double at;
        std::string what;
        double x;
        double width;
        double opacity;
        bool quickDraw;
    };
    std::vector<Entry> entries;
    std::vector<platform::core::Listener> handles;

    // The last entry of that kind, or null.
    const Entry* last(const std::string& what) const
    {
        // Searches backwards and returns a pointer into `entries`. A later event can reallocate
        // the vector, so read the result before the clock moves on.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if (entry->what == what)
                return &*entry;
        return nullptr;
    }
    // The first redraw at which `value` differs from `rest`, less one frame of the 1 ms frame rate: the start.
    double started(double (*value)(const Entry&), double rest) const
    {
        // The starting frame still draws the rest value and the change shows one frame later: a
        // fade that starts at 500 first differs at 501, which gives 500. The fixed 1 holds for 1
        // ms frames alone.
        for (const auto& entry : entries)
            if (entry.what == "shapeUpdated" && std::abs(value(entry) - rest) > 1e-9)
                return entry.at - 1;
        // No redraw differed from `rest`.
        return -1;
    }
};

class AnimationManagerTest : public testing::Test {
protected:
    AnimationManagerTest()
    {
        slide = factory->createSlideData();
        factory->slideManager()->addSlide(slide);
        factory->slideManager()->setCurrentSlide(slide);
        player->setSlideManager(factory->slideManager());
        // Keeps times rather than a count, so a test can check both when a run ended and that it
        // was reported once.
        finishedHandle = player->addEventListener(AnimationEvent::ANIMATIONS_FINISHED, [this](auto&) { finished.push_back(clock.now()); });
    }
    ~AnimationManagerTest() override
    {
        // The flag is static and outlives the fixture. Left true by a test, it would change how
        // exit animations end in the tests after it.
        AnimationManager::PLAYER_MODE = false;
        factory->slideManager()->clear();
    }

    // A box with its view on the slide's canvas, traced.
    Box box(double x = 300, double y = 200, double w = 100, double h = 50)
    {
        // The visitor is a shared instance, so its view is read straight after accept(), before
        // another shape visits it.
        auto shape = std::make_shared<ShapeRectangle>(x, y, w, h);
        shape->accept(*riaFramework::factories::Visitor::instance());
        slide->view()->addShape(riaFramework::factories::Visitor::instance()->view());
        // The listeners capture this reference, which stays valid as more boxes are added because
        // std::map does not move its elements. They take the shape as a raw pointer, so that it
        // does not own itself through its own listener.
        auto& trace = traces[shape.get()];
        for (const auto& type : {ShapeEvent::SHAPE_UPDATED, ShapeEvent::SHAPE_VISIBLE, ShapeEvent::SHAPE_INVISIBLE})
            trace.handles.push_back(shape->addEventListener(type, [this, &trace, raw = shape.get()](platform::core::Event& event) {
                trace.entries.push_back({clock.now(), event.type(), raw->x(), raw->width(), raw->opacity(),
                    static_cast<ShapeEvent&>(event).quickDraw});
            }));
        return shape;
    }
    // The defaults give a 1000 ms animation that starts with the previous one, on trigger 6 with
    // the shape as event source. Trigger 1 takes the slide as source instead. `type` must be a
    // registered kind, since the registry returns null for an unknown one.
    std::shared_ptr<Animation> animation(const Box& shape, const std::string& type,
        const std::string& mode = Animation::WITH_PREVIOUS, int32_t delay = 0, uint32_t duration = 1000, int32_t trigger = 6)
    {
        // Both arms are converted to the dispatcher type because a conditional expression needs
        // one common type for its two results.
        auto source = trigger == 1 ? std::shared_ptr<platform::core::IEventDispatcher>(slide)
                                   : std::shared_ptr<platform::core::IEventDispatcher>(std::shared_ptr<riaFramework::data::IShape>(shape));
        auto made = Animation::createAnimation(
            TriggerFactory::instance().getTrigger(source, trigger), shape, AnimationRegistry::instance()->getModelByType(type));
        made->setMode(mode);
        made->setDelay(delay);
        made->setDuration(duration);
        return made;
    }
    // The display object's own visibility can differ from the shape's isVisible(), as the
    // slide-enter test shows.
    platform::display::DisplayObject* viewOf(const Box& shape) const
    {
        return slide->view()->getViewForShape(shape)->displayObject();
    }

    // Declared first and so destroyed last, after the factory, slide and player that run on its
    // time. The finish listener's handle, at the end of the members, goes first, before the vector
    // its callback writes to.
    test::ManualClock clock;
    std::shared_ptr<riaFramework::factories::FrameworkFactory> factory =
        riaFramework::factories::FrameworkFactory::create<NavigatingFactory>();
    std::shared_ptr<riaFramework::data::SlideData> slide;
    std::shared_ptr<AnimationManager> player = std::make_shared<AnimationManager>();
    // The key is a bare address and does not keep the shape alive.
    std::map<const ShapeRectangle*, Trace> traces;
    std::vector<double> finished;
    platform::core::Listener finishedHandle;
};

// Values of one property on the frames at 200 and 600 ms of a 1000 ms animation, and at the end.
struct PlayCase {
    const char* name;
    std::string type;
    // Set before playing. A fade runs to or from this value, and it has to be back when the run
    // ends.
    double opacity;
    double (*read)(const ShapeRectangle&);
    double from;
    double to;
    // The value once the saved state is put back, which can differ from `to`: a fly-out that ends
    // at y -50 still rests at 200.
    double rest;
    // False for the exit kinds that hide their shape when done. RotateOut is an exit kind that
    // leaves it visible.
    bool visibleAfter;
};

class PlayedKinds : public AnimationManagerTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(PlayedKinds, MoveOnTheFramesAndRestoreAtTheEnd)
{
    const auto& c = GetParam();
    auto shape = box();
    shape->setOpacity(c.opacity);
    auto played = animation(shape, c.type);
    // The result is non-null for an animation of one part. Later tests pin the null results, for a
    // two-part animation and for one that is already running.
    ASSERT_TRUE(player->animate(played));
    EXPECT_DOUBLE_EQ(c.read(*shape), c.from) << "the start values are written at once";
    EXPECT_TRUE(player->isAnimating());

    // FadeOut, for example, goes from 0.5 to 0: this frame has 0.5 - 0.5 * 0.36 = 0.32, and the
    // one at 600 ms has 0.08.
    clock.advance(200);
    EXPECT_NEAR(c.read(*shape), c.from + (c.to - c.from) * eased(0.2), 1e-9);
    clock.advance(400);
    EXPECT_NEAR(c.read(*shape), c.from + (c.to - c.from) * eased(0.6), 1e-9);
    const auto* drawn = traces[shape.get()].last(ShapeEvent::SHAPE_UPDATED);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->quickDraw) << "redrawn at once on every frame";
    EXPECT_EQ(drawn->at, 600);

    // The frame at 1000 ms both ends the tween and restores the shape, so the check is against
    // `rest` and not `to`.
    clock.advance(400);
    EXPECT_FALSE(player->isAnimating());
    EXPECT_DOUBLE_EQ(c.read(*shape), c.rest);
    EXPECT_DOUBLE_EQ(shape->opacity(), c.opacity);
    EXPECT_EQ(shape->isVisible(), c.visibleAfter);
    EXPECT_EQ(finished, std::vector<double>{1000});
    clock.advance(200);
    EXPECT_EQ(finished.size(), 1u) << "once per run";
}

// Entering shapes start just off the 800 by 600 slide: x 800 from the right, y 600 from the
// bottom, and x -100, minus the box width, from the left. A zoom starts at the centre, so x begins
// at 300 + 100 / 2 = 350 while the width is 0. The names become part of the test names and must be
// unique, without spaces.
INSTANTIATE_TEST_SUITE_P(Player, PlayedKinds,
    testing::Values(
        PlayCase{"FlyInFromLeft", "flyInFromLeft", 1, [](const ShapeRectangle& s) { return s.x(); }, -100, 300, 300, true},
        PlayCase{"FlyInFromRight", "flyInFromRight", 1, [](const ShapeRectangle& s) { return s.x(); }, 800, 300, 300, true},
        PlayCase{"FlyInFromBottom", "flyInFromBottom", 1, [](const ShapeRectangle& s) { return s.y(); }, 600, 200, 200, true},
        PlayCase{"FlyOutToTop", "flyOutToTop", 1, [](const ShapeRectangle& s) { return s.y(); }, 200, -50, 200, false},
        PlayCase{"FadeIn", "fadeIn", 0.5, [](const ShapeRectangle& s) { return s.opacity(); }, 0, 0.5, 0.5, true},
        PlayCase{"FadeOut", "fadeOut", 0.5, [](const ShapeRectangle& s) { return s.opacity(); }, 0.5, 0, 0.5, false},
        PlayCase{"ZoomInWidth", "zoomIn", 1, [](const ShapeRectangle& s) { return s.width(); }, 0, 100, 100, true},
        PlayCase{"ZoomInX", "zoomIn", 1, [](const ShapeRectangle& s) { return s.x(); }, 350, 300, 300, true},
        PlayCase{"ZoomOutHeight", "zoomOut", 1, [](const ShapeRectangle& s) { return s.height(); }, 50, 0, 50, false},
        PlayCase{"RotateOutStaysVisible", "RotateOut", 1, [](const ShapeRectangle& s) { return s.rotation(); }, 360, 0, 0,
            true}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs three timelines one after the other on the same clock and compares each animation's start
// and end, relative to its timeline's origin, with a table.
TEST_F(AnimationManagerTest, ATimelinePlacesItsAnimationsByTheirModes)
{
    // One frame per millisecond makes the logged times exact, and Trace::started() relies on it.
    clock.driver().setFrameRate(1000);
    struct Step {
        std::string mode;
        int32_t delay;
        uint32_t duration;
        double start;
        double end;
    };
    const auto W = Animation::WITH_PREVIOUS;
    const auto A = Animation::AFTER_PREVIOUS;
    // An A animation starts at the furthest end so far, 1500 in the second row. The start of a W
    // animation fits that end less the previous duration, plus its own delay: 1000 - 1000 + 500 =
    // 500 in the second row, and 3000 - 1000 = 2000 for the last one of the third row, which
    // therefore does not start at 0.
    const std::vector<std::vector<Step>> cases{
        {{W, 0, 1000, 0, 1000}, {W, 0, 1000, 0, 1000}, {W, 0, 1000, 0, 1000}},
        {{A, 0, 1000, 0, 1000}, {W, 500, 1000, 500, 1500}, {A, 0, 500, 1500, 2000}},
        {{A, 0, 3000, 0, 3000}, {W, 0, 1000, 0, 1000}, {W, 0, 500, 2000, 2500}},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const double origin = clock.now();
        auto timeline = std::make_shared<AnimationTimeline>();
        std::vector<Box> shapes;
        for (const auto& step : cases[n]) {
            shapes.push_back(box());
            timeline->addAnimation(animation(shapes.back(), "fadeIn", step.mode, step.delay, step.duration));
        }
        // An animation without a target, put between the others. The table leaves no room for its
        // 5000 ms: if it took a place in the timeline, the starts after it would shift.
        auto untargeted = animation(box(), "fadeIn", A, 0, 5000);
        untargeted->setTarget(nullptr);
        timeline->addAnimationAt(untargeted, 1);
        player->animateTimeline(timeline);
        for (const auto& shape : shapes)
            EXPECT_EQ(shape->opacity(), 0) << "every shape of the timeline takes its start values at once";
        // Longer than the longest row, which ends at 3000, so each timeline is over before the
        // next is built.
        clock.advance(3100);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const auto& trace = traces[shapes[i].get()];
            // A fade-in stays at 0 until its turn, so the first redraw with another opacity marks
            // its start.
            EXPECT_EQ(trace.started([](const Trace::Entry& e) { return e.opacity; }, 0) - origin, cases[n][i].start)
                << "case " << n << ", animation " << i;
            // The visible event comes when a fade-in is done, so its time serves as the
            // animation's end.
            EXPECT_EQ(trace.last(ShapeEvent::SHAPE_VISIBLE)->at - origin, cases[n][i].end) << "case " << n << ", animation " << i;
            EXPECT_EQ(shapes[i]->opacity(), 1);
        }
    }
    EXPECT_EQ(finished.size(), 3u);
}

// The pulse divides its 1000 ms into two parts of 500. The first fade takes 0 to 1000, the pulse
// 1000 to 2000 with a short fade beside it, and the last fade 2000 to 2500, since it waits for the
// second part and not just the first.
TEST_F(AnimationManagerTest, ATwoPartAnimationInATimelineTakesItsPlaceLikeAnyOther)
{
    clock.driver().setFrameRate(1000);
    auto first = box();
    auto pulse = box(100, 50, 200, 100);
    auto last = box();
    auto alongside = box();
    auto timeline = std::make_shared<AnimationTimeline>();
    timeline->addAnimation(animation(first, "fadeIn", Animation::AFTER_PREVIOUS, 0, 1000));
    timeline->addAnimation(animation(pulse, "ZoomInOut", Animation::AFTER_PREVIOUS, 0, 1000));
    timeline->addAnimation(animation(alongside, "fadeIn", Animation::WITH_PREVIOUS, 0, 500));
    timeline->addAnimation(animation(last, "fadeIn", Animation::AFTER_PREVIOUS, 0, 500));
    player->animateTimeline(timeline);
    EXPECT_EQ(pulse->width(), 200) << "seen at rest until its turn";

    // 250 ms into the first part is half of it, so the width is 200 + 100 * 0.75 = 275. At 1500 it
    // peaks at 300, and at 1750 it is back down to 225.
    clock.advance(1250);
    EXPECT_DOUBLE_EQ(pulse->width(), 200 + 100 * eased(0.5));
    clock.advance(250);
    EXPECT_DOUBLE_EQ(pulse->width(), 300);
    clock.advance(250);
    EXPECT_DOUBLE_EQ(pulse->width(), 300 - 100 * eased(0.5));
    EXPECT_TRUE(player->isAnimating());
    clock.advance(1000);

    const auto width = [](const Trace::Entry& e) { return e.width; };
    const auto opacity = [](const Trace::Entry& e) { return e.opacity; };
    EXPECT_EQ(traces[pulse.get()].started(width, 200), 1000) << "after the animation before it";
    EXPECT_EQ(traces[pulse.get()].last(ShapeEvent::SHAPE_VISIBLE)->at, 2000) << "its second part ends";
    EXPECT_EQ(traces[alongside.get()].started(opacity, 0), 1000) << "with the two-part animation";
    EXPECT_EQ(traces[last.get()].started(opacity, 0), 2000) << "after both parts";
    EXPECT_EQ(traces[last.get()].last(ShapeEvent::SHAPE_VISIBLE)->at, 2500);
    EXPECT_EQ(pulse->x(), 100);
    EXPECT_EQ(pulse->width(), 200);
    EXPECT_TRUE(pulse->isVisible());
    EXPECT_EQ(finished, std::vector<double>{2500});
}

TEST_F(AnimationManagerTest, ATwoPartAnimationAlonePlaysItsPartsOneAfterTheOther)
{
    auto shape = box(100, 50, 200, 100);
    // The null result does not mean that nothing plays: the animation is running after this call.
    EXPECT_EQ(player->animate(animation(shape, "ZoomInOut")), nullptr);
    // 480 of the first part's 500 ms is 0.96. The next check, at 560, lies 60 ms into the second
    // part, or 0.12, which shows that this part is timed from 500.
    clock.advance(480);
    EXPECT_DOUBLE_EQ(shape->width(), 200 + 100 * eased(0.96));
    clock.advance(80);
    EXPECT_DOUBLE_EQ(shape->width(), 300 - 100 * eased(0.12));
    EXPECT_DOUBLE_EQ(shape->x(), 25 + 75 * eased(0.12));
    clock.advance(400);
    EXPECT_TRUE(player->isAnimating()) << "until its second part ends";
    clock.advance(40);
    EXPECT_FALSE(player->isAnimating());
    EXPECT_EQ(shape->width(), 200);
    EXPECT_EQ(shape->x(), 100);
    EXPECT_TRUE(shape->isVisible());
}

// Animations with different triggers land in separate timelines, hence two children. Each waits
// its own 300 ms from the start of the group. Chained in one timeline, `b` would start at 300 +
// 1000 + 300 = 1600.
TEST_F(AnimationManagerTest, GroupsStartAllTheirTimelinesTogether)
{
    clock.driver().setFrameRate(1000);
    auto a = box();
    auto b = box();
    auto group = std::make_shared<AnimationGroup>();
    group->addAnimation(animation(a, "fadeIn", Animation::AFTER_PREVIOUS, 300));
    group->addAnimation(animation(b, "fadeIn", Animation::AFTER_PREVIOUS, 300, 1000, 1));
    ASSERT_EQ(group->children().size(), 2u);
    player->animateGroup(group);
    clock.advance(1400);
    const auto opacity = [](const Trace::Entry& e) { return e.opacity; };
    EXPECT_EQ(traces[a.get()].started(opacity, 0), 300);
    EXPECT_EQ(traces[b.get()].started(opacity, 0), 300);
}

// Playing a running animation again skips it to its end: the shape is restored and hidden within
// the call. The finish event is not sent there but follows on the next frame, at 240 ms.
TEST_F(AnimationManagerTest, PlayingARunningAnimationAgainFinishesIt)
{
    auto shape = box();
    auto leaving = animation(shape, "flyOutToLeft", Animation::WITH_PREVIOUS, 0, 1000);
    ASSERT_TRUE(player->animate(leaving));
    clock.advance(200);
    EXPECT_EQ(player->animate(leaving), nullptr);
    EXPECT_FALSE(player->isAnimating());
    EXPECT_EQ(shape->x(), 300) << "its only tween: restored";
    EXPECT_FALSE(shape->isVisible()) << "and hidden by its exit kind";
    clock.advance(40);
    EXPECT_EQ(finished, std::vector<double>{240});
    // Goes past the 1000 ms the animation would have taken, to show that no tween was left behind.
    clock.advance(1000);
    EXPECT_EQ(shape->x(), 300) << "nothing new started";
}

// With trigger 1 the view stays hidden between animate() and the first frame, although the shape
// itself counts as visible. That frame, at 40 ms, draws x at -100 + 400 * 0.0784 = -68.64.
TEST_F(AnimationManagerTest, ASlideEnterAnimationShowsItsViewFromTheFirstFrame)
{
    auto shape = box();
    player->animate(animation(shape, "flyInFromLeft", Animation::WITH_PREVIOUS, 0, 1000, 1));
    EXPECT_FALSE(viewOf(shape)->visible());
    EXPECT_TRUE(shape->isVisible());
    clock.advance(40);
    EXPECT_TRUE(viewOf(shape)->visible());
    EXPECT_NEAR(traces[shape.get()].last(ShapeEvent::SHAPE_UPDATED)->x, -100 + 400 * eased(0.04), 1e-9);
}

// An exit animation restores its shape and hides it. In the plain editor state the restored shape
// is also redrawn before it is hidden. Player mode and navigation mode leave that redraw out, and
// setResetOnEnd(true) brings it back in player mode.
TEST_F(AnimationManagerTest, ExitAnimationsEndWithOrWithoutARedrawByMode)
{
    struct Mode {
        bool playerMode;
        bool navigation;
        bool resetOnEnd;
        bool redrawnAtRest;
    };
    for (const Mode mode : {Mode{false, false, false, true}, Mode{true, false, false, false},
             Mode{false, true, false, false}, Mode{true, false, true, true}}) {
        AnimationManager::PLAYER_MODE = mode.playerMode;
        player->setResetOnEnd(mode.resetOnEnd);
        std::dynamic_pointer_cast<riaFramework::managers::DrawingManager>(factory->drawingManager())
            ->setCurrentDrawingMode(mode.navigation ? riaFramework::enums::DrawingModes::NAVIGATION_MODE
                                                    : riaFramework::enums::DrawingModes::SELECTION);
        auto shape = box();
        shape->setOpacity(0.5);
        player->animate(animation(shape, "fadeOut"));
        // One frame past the end at 1000 ms, so that the closing events are in the log.
        clock.advance(1040);
        const auto& entries = traces[shape.get()].entries;
        ASSERT_GE(entries.size(), 2u);
        EXPECT_EQ(entries.back().what, ShapeEvent::SHAPE_INVISIBLE);
        // The fade's own frames lie below 0.5, so a later redraw at 0.5 shows the restored value.
        bool redrawnAtRest = false;
        for (const auto& entry : entries)
            redrawnAtRest = redrawnAtRest || (entry.what == ShapeEvent::SHAPE_UPDATED && entry.opacity == 0.5 && entry.at > 0);
        EXPECT_EQ(redrawnAtRest, mode.redrawnAtRest) << mode.playerMode << mode.navigation << mode.resetOnEnd;
        // The value comes back in all four modes. They differ in whether it is drawn.
        EXPECT_EQ(shape->opacity(), 0.5);
        EXPECT_FALSE(shape->isVisible());
    }
}

// Checks rendered pixels instead of the shape's fields. The box is 100 wide and spans y 200 to
// 250, so row 225 runs through its middle.
TEST_F(AnimationManagerTest, TheCanvasShowsTheShapeWhereTheTweenHasMovedIt)
{
    constexpr uint32_t RED = 0xFFFF0000;
    auto stage = std::make_shared<platform::display::Stage>(800, 600);
    stage->addChild(slide->view());
    auto shape = box();
    shape->setFill(std::make_shared<platform::vector::SolidFill>(0xFF0000));
    // The clock has not been advanced yet, so deferred work is run by hand before the first
    // picture is taken.
    clock.runDeferred();
    const auto drawn = [&] {
        // The background is opaque black, so red pixels can come from the box alone.
        auto image = platform::display::BitmapData::create(800, 600, false, 0xFF000000);
        image->draw(*stage);
        return image;
    };
    ASSERT_TRUE(test::pixelIs(*drawn(), 350, 225, RED)) << "at rest before it plays";

    player->animate(animation(shape, "flyInFromLeft"));
    clock.advance(200);
    // With x at 44 the box covers 44 to 144, so 50 lies inside it and 150 outside.
    auto image = drawn();
    EXPECT_TRUE(test::pixelIs(*image, 50, 225, RED)) << "x " << shape->x();
    EXPECT_FALSE(test::pixelIs(*image, 150, 225, RED));
    EXPECT_FALSE(test::pixelIs(*image, 350, 225, RED)) << "not seen at its resting place meanwhile";
    clock.advance(400);
    // With x at 236 the left edge falls between the two pixels checked, 230 and 240.
    image = drawn();
    EXPECT_TRUE(test::pixelIs(*image, 240, 225, RED));
    EXPECT_FALSE(test::pixelIs(*image, 230, 225, RED));
    clock.advance(400);
    image = drawn();
    EXPECT_TRUE(test::pixelIs(*image, 350, 225, RED));
    EXPECT_FALSE(test::pixelIs(*image, 290, 225, RED));
    // The stage is local to this test, while the view belongs to the fixture's slide, so the two
    // are parted before the stage goes.
    stage->removeChild(slide->view());
}

TEST_F(AnimationManagerTest, TwoAnimationsOfOneShapeKeepTheFirstSavedValues)
{
    auto shape = box();
    player->animate(animation(shape, "flyInFromLeft"));
    clock.advance(200);
    // Started now, the second measures the shape where the first has moved it.
    player->animate(animation(shape, "zoomIn", Animation::WITH_PREVIOUS, 0, 400));
    // The zoom starts at the centre of the moved box, 44 + 100 / 2 = 94, and not at the resting
    // centre of 350.
    EXPECT_NEAR(shape->x(), 44 + 50, 1e-9);
    clock.advance(400);
    // The zoom is over at 600, while the first animation runs on to 1000. The shape then returns
    // to 300, the x saved before the first began; the x seen by the second would have brought it
    // back to 44.
    EXPECT_TRUE(player->isAnimating());
    clock.advance(400);
    EXPECT_FALSE(player->isAnimating());
    EXPECT_EQ(shape->x(), 300);
    EXPECT_EQ(shape->width(), 100);
}

// At the reset `a` is on its way and `b` is still within its 500 ms delay, so both a moving and a
// waiting animation have to be stopped.
TEST_F(AnimationManagerTest, ResettingAllTargetsStopsTheRun)
{
    auto a = box();
    auto b = box();
    player->animate(animation(a, "flyInFromLeft"));
    player->animate(animation(b, "fadeOut", Animation::WITH_PREVIOUS, 500));
    clock.advance(200);
    player->resetAllTargets();
    EXPECT_FALSE(player->isAnimating());
    EXPECT_EQ(a->x(), 300);
    EXPECT_EQ(b->opacity(), 1);
    EXPECT_TRUE(traces[a.get()].last(ShapeEvent::SHAPE_UPDATED)->quickDraw);
    EXPECT_EQ(traces[a.get()].last(ShapeEvent::SHAPE_UPDATED)->x, 300);
    // The reset itself sends no finish event. It comes on the next frame, at 240 ms.
    EXPECT_TRUE(finished.empty());
    clock.advance(40);
    EXPECT_EQ(finished, std::vector<double>{240});
    // Passes the delayed start of `b` at 500 and the end of `a` at 1000. A tween left behind would
    // show in these values.
    clock.advance(2000);
    EXPECT_EQ(a->x(), 300);
    EXPECT_EQ(b->opacity(), 1);
}

TEST_F(AnimationManagerTest, KeepsNoShapeAliveAfterItsRun)
{
    // Built without box(), because a view on the canvas could itself hold the shape. The animation
    // is a temporary, so a reference that remains after the run would be the player's.
    auto shape = std::make_shared<ShapeRectangle>(300, 200, 100, 50);  // no view on any canvas
    std::weak_ptr<ShapeRectangle> gone = shape;
    player->animate(animation(shape, "flyInFromTop"));
    clock.advance(1040);
    EXPECT_EQ(shape->y(), 200);
    // Called with nothing running, after the shape has already been restored.
    player->resetAllTargets();
    shape.reset();
    EXPECT_TRUE(gone.expired());
}

}  // namespace
