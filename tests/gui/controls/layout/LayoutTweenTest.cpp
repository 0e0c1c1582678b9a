/*
 * Steps layout tweens frame by frame on a manual clock and compares the drawn position, scale and
 * size of components with worked-out values. A test states where an item shall end, the animator's
 * layout callback copies that together with the currently drawn values into the item's target, and
 * an invalidation registers the target with the shared engine. Advancing the clock then moves the
 * items and runs the handlers, which log words into one event list. The engine and its skip switch
 * are global, so the fixture resets both around a test. The last test checks event cloning and
 * needs none of this.
 */
#include "gui/controls/layout/AnimationEvent.h"
#include "gui/controls/layout/LayoutAnimator.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "gui/controls/layout/LayoutTarget.h"

#include "platform/ui/UIComponent.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using gui::controls::layout::AnimationEvent;
using gui::controls::layout::LayoutAnimator;
using gui::controls::layout::LayoutEngine;
using gui::controls::layout::LayoutTarget;
using platform::ui::UIComponent;

namespace {

// Filled by position in braces, so the field order matters: {10, 10, 40, 20, 1, true} sets scale 1
// and a position-only tween, while four values leave the defaults of full scale and full tween.
struct End {
    double x, y, width, height;
    double scale = 1;
    bool onlyPos = false;
};

std::shared_ptr<UIComponent> item(double width, double height)
{
    auto component = std::make_shared<UIComponent>();
    component->setActualSize(width, height);
    return component;
}

// What a container's layout does: start values from what is drawn now, end values from the layout.
void place(LayoutTarget& t, const UIComponent& c, const End& end)
{
    // Reading the matrix at layout time lets a second layout in mid-tween start from the halfway
    // position, not from the old start or end.
    const auto m = c.matrix();
    t.startX = m.tx;
    t.startY = m.ty;
    t.startScaleX = m.a;
    t.startScaleY = m.d;
    // The size is kept apart from the scale: an item drawn at scale 0 still reports a width of 40
    // here.
    t.startUnscaledWidth = c.width();
    t.startUnscaledHeight = c.height();
    t.x = end.x;
    t.y = end.y;
    t.scaleX = t.scaleY = end.scale;
    t.unscaledWidth = end.width;
    t.unscaledHeight = end.height;
    t.onlyPosTween = end.onlyPos;
}

struct Drawn {
    double x, y, scaleX, scaleY, width, height;
};

Drawn drawn(const UIComponent& c)
{
    const auto m = c.matrix();
    return {m.tx, m.ty, m.a, m.d, c.width(), c.height()};
}

// Takes one snapshot of the component and compares all six values. The single scale argument is
// checked against both axes, so an item with different scales per axis needs separate checks, as
// the position-only test does. The do/while wrapper makes the macro act as one statement inside
// loops.
#define EXPECT_DRAWN(c, ex, ey, es, ew, eh)                                                                   \
    do {                                                                                                       \
        const Drawn d_ = drawn(*(c));                                                                          \
        EXPECT_DOUBLE_EQ(d_.x, ex);                                                                            \
        EXPECT_DOUBLE_EQ(d_.y, ey);                                                                            \
        EXPECT_DOUBLE_EQ(d_.scaleX, es);                                                                       \
        EXPECT_DOUBLE_EQ(d_.scaleY, es);                                                                       \
        EXPECT_DOUBLE_EQ(d_.width, ew);                                                                        \
        EXPECT_DOUBLE_EQ(d_.height, eh);                                                                       \
    } while (0)

// The clock is a member, so it exists before SetUp runs and is still there when TearDown resets
// the engine. The event list is shared by the handlers of a test, which makes their relative order
// visible.
class LayoutTween : public ::testing::Test {
protected:
    void SetUp() override
    {
        LayoutEngine::resetInstance();
        LayoutEngine::SKIP_TWEENING_STATE_ADDED = false;
    }
    void TearDown() override
    {
        LayoutEngine::SKIP_TWEENING_STATE_ADDED = false;
        LayoutEngine::resetInstance();
    }

    // An animator laying out one item at `end`, counting its finish calls.
    std::unique_ptr<LayoutAnimator> animatorFor(const std::shared_ptr<UIComponent>& c, End* end)
    {
        auto animator = std::make_unique<LayoutAnimator>();
        auto* raw = animator.get();
        // Holds the item weakly, so the callback does not keep it alive and a layout after its
        // release does nothing. The end is held by pointer: assigning a new value to the caller's
        // variable changes the next layout, and that variable must outlive any layout run. The raw
        // animator pointer stays valid because the animator owns this function and returning the
        // unique_ptr does not move the object.
        animator->layoutFunction = [raw, weak = std::weak_ptr<UIComponent>(c), end] {
            if (auto c = weak.lock())
                place(*raw->targetFor(c), *c, *end);
        };
        animator->finishFunction = [this] { events.push_back("finish"); };
        return animator;
    }
    // Places the item at once, so that it no longer grows in.
    void settle(LayoutAnimator& animator)
    {
        // Passing true registers the layout without starting the frames; start(false) then places
        // the item in the same call. Clearing the list last drops the finish call of this pass, so
        // a test counts just what follows.
        animator.invalidateLayout(true);
        LayoutEngine::getInstance().start(false);
        events.clear();
    }

    test::ManualClock clock;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(LayoutTween, NewItemGrowsOutOfItsCentreInFourStepsAndSnapsOnTheFifth)
{
    auto c = item(40, 20);
    // The centre is 100 + 40/2 = 120 and 40 + 20/2 = 50, so the way to the end is -20 and -10, and
    // a quarter step is -5 and -2.5.
    End end{100, 40, 40, 20};
    auto animator = animatorFor(c, &end);
    animator->updateFunction = [this] { events.push_back("update"); };
    animator->invalidateLayout();
    // Drawn as a point at its centre from the invalidation on.
    EXPECT_DRAWN(c, 120, 50, 0, 40, 20);
    EXPECT_TRUE(animator->animating());

    const double xs[] = {115, 110, 105, 100};
    const double ys[] = {47.5, 45, 42.5, 40};
    for (int frame = 0; frame < 4; ++frame) {
        clock.advanceFrames(1);
        EXPECT_DRAWN(c, xs[frame], ys[frame], 0.25 * (frame + 1), 40, 20);
        EXPECT_TRUE(animator->animating()) << "frame " << frame + 1;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"update"}));  // "OnUpdate" runs once, after the next frame
    // The item reached its end on the fourth frame, yet the tween still counted as running. It
    // takes this further frame to find nothing left to move, stop and call finish.
    clock.advanceFrames(1);
    EXPECT_DRAWN(c, 100, 40, 1, 40, 20);
    EXPECT_FALSE(animator->animating());
    EXPECT_EQ(events, (std::vector<std::string>{"update", "finish"}));
    // Further frames must not repeat the handlers, so the list stays at two entries.
    clock.advanceFrames(3);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(LayoutTween, HalfSizesAreTruncatedToWholePixelsForTheCentre)
{
    auto c = item(0, 0);
    // Odd sizes show the truncation: 10 + 12 = 22 and 10 + 7 = 17, where exact halves would give
    // 22.5 and 17.5. The drawn size remains 0 because no frame has run.
    End end{10, 10, 25, 15, 1};
    auto animator = animatorFor(c, &end);
    animator->invalidateLayout(true);
    EXPECT_DRAWN(c, 22, 17, 0, 0, 0);  // 25 >> 1 = 12, 15 >> 1 = 7
    EXPECT_FALSE(animator->animating());  // held: registered, not started
}

TEST_F(LayoutTween, HandlersRunLastRegisteredFirstAndOneShotKindsOnce)
{
    auto& engine = LayoutEngine::getInstance();
    auto c = item(10, 10);
    End end{0, 0, 10, 10};
    auto animator = animatorFor(c, &end);
    // Held back so that the handlers below are registered before the first frame; it also puts the
    // finish function ahead of them in the list.
    animator->invalidateLayout(true);
    engine.addCallbackHandler(LayoutEngine::EVENT_ONCOMPLETE, [this] { events.push_back("complete A"); });
    engine.addCallbackHandler(LayoutEngine::EVENT_ONCOMPLETE, [this] { events.push_back("complete B"); });
    engine.addCallbackHandler(LayoutEngine::EVENT_ONUPDATE, [this] { events.push_back("update A"); });
    engine.addCallbackHandler(LayoutEngine::EVENT_ONUPDATE, [this] { events.push_back("update B"); });
    // This kind of handler receives the component just stepped, and the check by address proves
    // that it is the one laid out above.
    engine.addCallbackHandler(LayoutEngine::EVENT_CONTINUOUS_CALLBACK, [this, c](UIComponent* stepped) {
        events.push_back(stepped == c.get() ? "continuous A" : "continuous ?");
    });
    engine.addCallbackHandler(LayoutEngine::EVENT_CONTINUOUS_CALLBACK, [this](UIComponent*) {
        events.push_back("continuous B");
    });
    engine.start();
    clock.advanceFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"continuous B", "continuous A", "update B", "update A"}));
    events.clear();
    // Ten frames are more than the tween needs, so the number of continuous calls is left open and
    // just the last five entries are compared. The size assertion before that ends the test early
    // if there are fewer, as end() - 5 would then be out of range.
    clock.advanceFrames(10);
    // The continuous handlers run on every frame until the stop; then they are dropped.
    // The container's finish function was registered first, so it runs last.
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 5, events.end()),
        (std::vector<std::string>{"continuous B", "continuous A", "complete B", "complete A", "finish"}));
    EXPECT_FALSE(engine.animating());

    events.clear();
    // A second run with nothing registered anew shows that the stop dropped the handlers of all
    // kinds.
    engine.start();
    clock.advanceFrames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(LayoutTween, StartingWithNothingToMoveStopsOnTheFirstFrame)
{
    auto& engine = LayoutEngine::getInstance();
    engine.addCallbackHandler(LayoutEngine::EVENT_ONCOMPLETE, [this] { events.push_back("complete"); });
    // start() itself neither completes nor calls anything. The engine counts as animating until a
    // frame finds no target to move, and the completion handler runs on that frame.
    engine.start();
    EXPECT_TRUE(engine.animating());
    EXPECT_TRUE(events.empty());
    clock.advanceFrames(1);
    EXPECT_FALSE(engine.animating());
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(LayoutTween, ImmediatePassPlacesEverythingAndStops)
{
    auto c = item(40, 20);
    End end{100, 40, 80, 30};
    auto animator = animatorFor(c, &end);
    animator->updateFunction = [this] { events.push_back("update"); };
    animator->invalidateLayout();
    // Stops the tween halfway, so the immediate pass has to finish a moving item instead of a
    // fresh one.
    clock.advanceFrames(2);
    EXPECT_TRUE(animator->animating());
    events.clear();
    animator->updateFunction = [this] { events.push_back("update"); };
    LayoutEngine::getInstance().addCallbackHandler(LayoutEngine::EVENT_ONUPDATE, [this] { events.push_back("update"); });
    // Done within the call, with no clock advance: the item jumps to its end, the list gets update
    // before finish, and the later frames change nothing.
    LayoutEngine::getInstance().start(false);
    EXPECT_DRAWN(c, 100, 40, 1, 80, 30);
    EXPECT_FALSE(animator->animating());
    EXPECT_EQ(events, (std::vector<std::string>{"update", "finish"}));
    clock.advanceFrames(2);
    EXPECT_DRAWN(c, 100, 40, 1, 80, 30);
}

TEST_F(LayoutTween, EveryInvalidationAddsOneFinishCall)
{
    auto c = item(10, 10);
    End end{50, 0, 10, 10};
    auto animator = animatorFor(c, &end);
    animator->invalidateLayout();
    clock.advanceFrames(1);
    // Two more invalidations while the first tween is still running. None of the three finish
    // calls is merged with another or run early; they come together at the one stop.
    animator->invalidateLayout();
    animator->invalidateLayout();
    clock.advanceFrames(20);
    EXPECT_FALSE(animator->animating());
    EXPECT_EQ(events, (std::vector<std::string>{"finish", "finish", "finish"}));
}

TEST_F(LayoutTween, ItemLaidOutAgainWhileMovingTurnsTowardTheNewEnd)
{
    auto c = item(10, 10);
    End end{0, 0, 10, 10};
    auto animator = animatorFor(c, &end);
    settle(*animator);
    EXPECT_DRAWN(c, 0, 0, 1, 10, 10);

    // The settled item is already at full scale, so it just slides: 100 / 4 = 25 per frame, which
    // is 50 after two.
    end = {100, 0, 10, 10};
    animator->invalidateLayout();
    clock.advanceFrames(2);
    EXPECT_DRAWN(c, 50, 0, 1, 10, 10);

    // The new layout goes into the buffer, taken over at the next step.
    end = {0, 20, 10, 10};
    animator->invalidateLayout();
    // Steps are measured from where the item stood at the new layout, (50, 0), to (0, 20): -12.5
    // and +5 per frame. It again takes four frames, not the two left of the first tween.
    const double xs[] = {37.5, 25, 12.5, 0};
    const double ys[] = {5, 10, 15, 20};
    for (int frame = 0; frame < 4; ++frame) {
        clock.advanceFrames(1);
        EXPECT_DRAWN(c, xs[frame], ys[frame], 1, 10, 10);
    }
    EXPECT_TRUE(animator->animating());
    clock.advanceFrames(1);
    EXPECT_FALSE(animator->animating());
    EXPECT_EQ(events, (std::vector<std::string>{"finish", "finish"}));
}

TEST_F(LayoutTween, FullTweenGrowsTheSizeAndWaitsForIt)
{
    auto c = item(10, 10);
    End end{0, 0, 10, 10};
    auto animator = animatorFor(c, &end);
    settle(*animator);
    end = {0, 0, 50, 30};  // in place already: only the size has to move
    animator->invalidateLayout();
    // A quarter of the difference per frame: (50 - 10) / 4 = 10 for the width and (30 - 10) / 4 =
    // 5 for the height.
    const double widths[] = {20, 30, 40, 50};
    const double heights[] = {15, 20, 25, 30};
    for (int frame = 0; frame < 4; ++frame) {
        clock.advanceFrames(1);
        EXPECT_DRAWN(c, 0, 0, 1, widths[frame], heights[frame]);
        EXPECT_TRUE(animator->animating());
    }
    clock.advanceFrames(1);
    EXPECT_FALSE(animator->animating());
    EXPECT_EQ(events, (std::vector<std::string>{"finish"}));
}

TEST_F(LayoutTween, SkipSwitchPutsNewItemsInPlaceOnTheirFirstFrame)
{
    LayoutEngine::SKIP_TWEENING_STATE_ADDED = true;
    // Both tween kinds must obey the switch. The invalidation still draws the item as a point at
    // its centre, (30 + 20, 60 + 10); the first frame then puts it in place and ends the tween,
    // without the extra closing frame of a stepped tween.
    for (bool onlyPos : {false, true}) {
        auto c = item(40, 20);
        End end{30, 60, 40, 20, 1, onlyPos};
        auto animator = animatorFor(c, &end);
        animator->invalidateLayout();
        EXPECT_DRAWN(c, 50, 70, 0, 40, 20);
        clock.advanceFrames(1);
        EXPECT_DRAWN(c, 30, 60, 1, 40, 20);
        EXPECT_FALSE(animator->animating()) << onlyPos;
    }
}

TEST_F(LayoutTween, PositionOnlyTargetIsDoneWithoutWaitingForItsSize)
{
    auto c = item(40, 20);
    End end{10, 10, 40, 20, 1, true};
    auto animator = animatorFor(c, &end);
    settle(*animator);
    // The position already matches, so the target is done after its first step and the width stops
    // at 50, short of 80. A full tween would have gone on until the size was reached.
    end = {10, 10, 80, 20, 1, true};
    animator->invalidateLayout();
    clock.advanceFrames(1);
    EXPECT_DRAWN(c, 10, 10, 1, 50, 20);  // one size step of 1/4 of (80 - 40)
    EXPECT_FALSE(animator->animating());
    clock.advanceFrames(3);
    EXPECT_DRAWN(c, 10, 10, 1, 50, 20);

    // A moving position-only target leaves its scale alone.
    c->setScaleX(0.5);
    // The width is given as 50 because that is where the size stopped, which leaves x as the only
    // thing to move: (90 - 10) / 4 = 20 per frame.
    end = {90, 10, 50, 20, 1, true};
    animator->invalidateLayout();
    clock.advanceFrames(4);
    const Drawn moved = drawn(*c);
    EXPECT_DOUBLE_EQ(moved.x, 90);
    EXPECT_DOUBLE_EQ(moved.scaleX, 0.5);
    EXPECT_DOUBLE_EQ(moved.scaleY, 1);
}

TEST_F(LayoutTween, GrowingPositionOnlyTargetTakesTheFullTween)
{
    auto c = item(40, 20);
    End end{0, 0, 40, 20, 1, true};
    auto animator = animatorFor(c, &end);
    animator->invalidateLayout();
    clock.advanceFrames(1);
    // A new item has to grow, so the scale is tweened in spite of the flag: from the centre (20,
    // 10) a quarter step leads to (15, 7.5) at scale 0.25.
    EXPECT_DRAWN(c, 15, 7.5, 0.25, 40, 20);
    clock.advanceFrames(4);
    EXPECT_DRAWN(c, 0, 0, 1, 40, 20);
    EXPECT_FALSE(animator->animating());

    // Cut short by the immediate pass, it still ends at full scale.
    auto d = item(40, 20);
    End endD{0, 0, 40, 20, 1, true};
    auto animatorD = animatorFor(d, &endD);
    animatorD->invalidateLayout();
    clock.advanceFrames(1);
    LayoutEngine::getInstance().start(false);
    EXPECT_DRAWN(d, 0, 0, 1, 40, 20);
}

TEST_F(LayoutTween, SpeedsOfTargetsAndBuffers)
{
    auto c = item(10, 10);
    End end{0, 0, 10, 10};
    auto animator = animatorFor(c, &end);
    // NaN is not stored but selects the default speed.
    animator->setAnimationSpeed(std::nan(""));
    EXPECT_DOUBLE_EQ(animator->animationSpeed(), LayoutAnimator::DEFAULT_ANIMATION_SPEED);
    // The speed is a fraction of the whole way per frame, so at 0.5 the first step covers 50 of
    // 100.
    animator->setAnimationSpeed(0.5);
    settle(*animator);

    end = {100, 0, 10, 10};
    animator->invalidateLayout();
    clock.advanceFrames(1);
    EXPECT_DRAWN(c, 50, 0, 1, 10, 10);
    // A buffer taken over brings its own speed: 1/4 unless the layout set another.
    end = {0, 0, 10, 10};
    animator->invalidateLayout();
    clock.advanceFrames(1);
    // Taken over at x = 50 with speed 1/4, the step is 50 / 4 = 12.5. Had the 0.5 been kept, the
    // item would stand at 25.
    EXPECT_DRAWN(c, 37.5, 0, 1, 10, 10);
    clock.advanceFrames(3);
    EXPECT_DRAWN(c, 0, 0, 1, 10, 10);
}

TEST_F(LayoutTween, RegistrationRules)
{
    auto& engine = LayoutEngine::getInstance();
    // A target without a component is turned away before its speed is written, hence the unchanged
    // 0.25.
    auto orphan = std::make_shared<LayoutTarget>();
    engine.addChild(orphan, 0.5);
    EXPECT_FALSE(engine.isLinked(orphan.get()));
    EXPECT_DOUBLE_EQ(orphan->animationSpeed, 0.25);  // ignored entirely

    auto c = item(10, 10);
    auto target = std::make_shared<LayoutTarget>(c);
    // Marked as already positioned, with equal start and end sizes, so the item does not grow in
    // and just x moves.
    target->state = LayoutTarget::TARGET_STATE_POSITIONED;
    target->unscaledWidth = target->unscaledHeight = 10;
    target->startUnscaledWidth = target->startUnscaledHeight = 10;
    target->x = 40;
    target->onlyPosTween = true;
    target->cacheAsBitmap = true;
    // The engine must be running before addChild, otherwise the wait for the next frame would not
    // be seen.
    engine.start();
    engine.addChild(target, 0.5);
    EXPECT_FALSE(engine.isLinked(target.get()));  // waits for the next frame while the engine ticks
    EXPECT_DOUBLE_EQ(target->animationSpeed, 0.5);
    clock.advanceFrames(1);
    EXPECT_TRUE(engine.isLinked(target.get()));
    EXPECT_TRUE(c->cacheAsBitmap());  // a placed position-only item moves from a cached bitmap
    EXPECT_DRAWN(c, 20, 0, 1, 10, 10);
    // At speed 0.5 the item is at 20 after one frame and 40 after two; the third closes the tween,
    // restores the flag and unlinks the target.
    clock.advanceFrames(2);
    EXPECT_FALSE(c->cacheAsBitmap());  // and gets its own flag back when done
    EXPECT_FALSE(engine.animating());
    EXPECT_FALSE(engine.isLinked(target.get()));
    EXPECT_FALSE(target->active);
}

TEST_F(LayoutTween, RemovedOrReleasedItemsAreLetGo)
{
    auto c = item(10, 10);
    End end{0, 0, 10, 10};
    auto animator = animatorFor(c, &end);
    settle(*animator);
    end = {80, 0, 10, 10};
    animator->invalidateLayout();
    clock.advanceFrames(1);
    // A removed target goes on to its end.
    animator->removeTarget(c);
    clock.advanceFrames(4);
    EXPECT_DRAWN(c, 80, 0, 1, 10, 10);
    EXPECT_FALSE(animator->animating());

    // Neither the animator nor the engine keeps an item alive once the tween is over.
    std::weak_ptr<UIComponent> watch;
    End endD{50, 0, 10, 10};
    std::unique_ptr<LayoutAnimator> animatorD;
    {
        // The local pointer is the test's only owner of the item, so once the block ends the weak
        // pointer shows whether anything else still holds it.
        auto d = item(10, 10);
        watch = d;
        animatorD = animatorFor(d, &endD);
        animatorD->invalidateLayout();
        clock.advanceFrames(1);
    }
    clock.advanceFrames(10);
    EXPECT_FALSE(animatorD->animating());
    EXPECT_TRUE(watch.expired());
}

// The engine ticks on for the other targets, but the item it stepped last is not kept past its step.
TEST_F(LayoutTween, AnItemLetGoDuringItsTweenIsNotKeptByTheEngine)
{
    auto other = item(10, 10);
    End otherEnd{90, 0, 10, 10};
    auto otherAnimator = animatorFor(other, &otherEnd);
    std::weak_ptr<UIComponent> watch;
    End end{50, 0, 10, 10};
    std::unique_ptr<LayoutAnimator> animator;
    {
        auto d = item(10, 10);
        watch = d;
        animator = animatorFor(d, &end);
        animator->invalidateLayout();
        // The second item keeps the engine running after the first is released. That way the
        // expiry below cannot be a side effect of the engine stopping.
        otherAnimator->invalidateLayout();
        clock.advanceFrames(1);
    }
    EXPECT_TRUE(LayoutEngine::getInstance().animating());
    EXPECT_TRUE(watch.expired());
    clock.advanceFrames(10);
    EXPECT_FALSE(LayoutEngine::getInstance().animating());
    EXPECT_DRAWN(other, 90, 0, 1, 10, 10);
}

TEST(AnimationEvent, ClonesTypeAndFlags)
{
    AnimationEvent event(AnimationEvent::ANIMATION_END, true, true);
    auto copy = event.clone();
    EXPECT_EQ(copy->type(), "animationEnd");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    // The clone must keep the derived class, not just the base event's type string and flags.
    EXPECT_NE(dynamic_cast<AnimationEvent*>(copy.get()), nullptr);
    AnimationEvent plain(AnimationEvent::ANIMATION_END);
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
}
