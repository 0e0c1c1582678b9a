/*
 * Covers the animation data model from single values up to whole groups: the time limits and
 * change events of an animation, its clone and its split into parts, the index checks of a
 * timeline, and the way a group files animations into one timeline per trigger. The group tests
 * share a fixture that records events as short strings, so that one comparison checks both their
 * content and their order. Triggers come from a factory that returns the same object for the same
 * source and code, which lets the tests compare them by pointer. The factory, the registry and the
 * zoom timeline are reached through shared instances that outlive a single test.
 */
#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationEvent.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationGroup.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "riaFramework/common/gui/controls/animation/data/Timeline.h"
#include "riaFramework/common/gui/controls/animation/data/Trigger.h"
#include "riaFramework/common/gui/controls/animation/data/TriggerFactory.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/PropertyChangeEvent.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/SlideData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace applications::common::gui::controls::animation::data;
using foundation::kernel::captions::CaptionManager;
using platform::core::Event;
using platform::core::PropertyChangeEvent;

// A shape as the event source of a trigger.
std::shared_ptr<platform::core::IEventDispatcher> asSource(const std::shared_ptr<riaFramework::data::IShape>& shape)
{
    return shape;
}

IAnimationModelPtr kind(const std::string& type)
{
    return AnimationRegistry::instance()->getModelByType(type);
}

TEST(Animation, NewAnimationsAndTheirTimeBounds)
{
    Animation bare;
    EXPECT_FALSE(bare.uid().empty());
    EXPECT_EQ(bare.duration(), 0u);
    EXPECT_FALSE(bare.active());
    EXPECT_EQ(bare.model(), nullptr);

    auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
    // Unlike a default-constructed animation, which starts inactive with duration 0, this one gets
    // a duration of 1000 ms and is active at once. One pixel stands for 10 ms, hence 100 pixels.
    auto made = Animation::createAnimation(nullptr, shape, kind("fadeIn"));
    EXPECT_EQ(made->delay(), 0);
    EXPECT_EQ(made->duration(), 1000u);
    EXPECT_EQ(made->durationInPixels(), 100u);
    EXPECT_EQ(made->delayInPixels(), 0);
    EXPECT_EQ(made->mode(), "with-previous");
    EXPECT_TRUE(made->active());
    EXPECT_FALSE(made->isSequencial());
    EXPECT_EQ(made->targetUID(), "");
    EXPECT_NE(made->uid(), bare.uid());

    // The one set first keeps its value; the other is shortened to fit in 60000 ms.
    struct Step {
        bool delayFirst;
        // Both values are wide and signed so that either can hold a delay or a duration until the
        // cast below.
        int64_t first;
        int64_t second;
        int32_t delay;
        uint32_t duration;
    };
    // A duration of 70000 is cut to 60000 and leaves no room for the delay of 5000. A delay of
    // 59500 leaves 500 of the 1000 ms asked for. A delay of -5 is raised to 0, so 1005 fits whole.
    for (const Step& step : {Step{false, 70000, 5000, 0, 60000}, Step{true, 59500, 1000, 59500, 500},
             Step{true, -5, 1005, 0, 1005}}) {
        Animation animation;
        if (step.delayFirst) {
            animation.setDelay(static_cast<int32_t>(step.first));
            animation.setDuration(static_cast<uint32_t>(step.second));
        } else {
            animation.setDuration(static_cast<uint32_t>(step.first));
            animation.setDelay(static_cast<int32_t>(step.second));
        }
        EXPECT_EQ(animation.delay(), step.delay) << step.first;
        EXPECT_EQ(animation.duration(), step.duration) << step.first;
        // The division drops the remainder: 1005 ms gives 100 pixels.
        EXPECT_EQ(animation.durationInPixels(), step.duration / 10) << step.first;
        EXPECT_EQ(animation.delayInPixels(), step.delay / 10) << step.first;
    }
}

TEST(Animation, AnnouncesChangedPropertiesOnce)
{
    Animation animation;
    std::vector<std::string> changed;
    auto handle = animation.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](Event& event) {
        auto& change = static_cast<PropertyChangeEvent&>(event);
        changed.push_back(change.property() + ":" + change.oldValue().toString() + ">" + change.newValue().toString());
    });
    animation.setDuration(1000);
    // Setting the value it already has sends nothing, and neither does the delay of 0 further
    // down.
    animation.setDuration(1000);
    animation.setMode(Animation::AFTER_PREVIOUS);
    animation.setActive(true);
    animation.setDelay(0);
    // One change of duration sends two events, the second for the pixel width derived from it. The
    // mode starts out empty, so nothing stands before its arrow.
    EXPECT_EQ(changed, (std::vector<std::string>{"duration:0>1000", "durationInPixels:0>100",
                           "mode:>after-previous", "active:false>true"}));
}

TEST(Animation, ClonesAndPartsOfATwoPartAnimation)
{
    auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
    auto trigger = TriggerFactory::instance().getTrigger(asSource(shape), 6);
    auto pulse = Animation::createAnimation(trigger, shape, kind("ZoomInOut"));
    pulse->setMode(Animation::AFTER_PREVIOUS);
    pulse->setDelay(200);
    // An odd duration shows the rounding: each part gets 1001 / 2 = 500 ms, and the second starts
    // at 200 + 500 = 700.
    pulse->setDuration(1001);
    pulse->setTargetUID("t");
    ASSERT_TRUE(pulse->isSequencial());

    // A clone takes over the model, mode and times, but gets its own uid and has no trigger or
    // target until they are set.
    auto copy = pulse->clone();
    EXPECT_NE(copy->uid(), pulse->uid());
    EXPECT_EQ(copy->model(), pulse->model());
    EXPECT_TRUE(copy->isSequencial());
    EXPECT_EQ(copy->mode(), "after-previous");
    EXPECT_EQ(copy->delay(), 200);
    EXPECT_EQ(copy->duration(), 1001u);
    EXPECT_EQ(copy->trigger(), nullptr);
    EXPECT_EQ(copy->target(), nullptr);
    EXPECT_EQ(copy->targetUID(), "");

    // The parts, in contrast to a clone, keep the trigger, target and target uid of the animation
    // they come from.
    const auto parts = pulse->getAnimationsFromModel();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->model()->type(), "ZoomIn150");
    EXPECT_EQ(parts[1]->model()->type(), "ZoomOut100");
    EXPECT_EQ(parts[0]->delay(), 200);
    EXPECT_EQ(parts[1]->delay(), 700);
    for (const auto& part : parts) {
        EXPECT_EQ(part->duration(), 500u) << "the odd millisecond is dropped";
        EXPECT_EQ(part->mode(), "after-previous");
        EXPECT_EQ(part->target(), shape);
        EXPECT_EQ(part->trigger(), trigger);
        EXPECT_EQ(part->targetUID(), "t");
        EXPECT_FALSE(part->isSequencial());
        EXPECT_NE(part->uid(), pulse->uid());
    }
    EXPECT_NE(pulse->getAnimationsFromModel()[0], parts[0]) << "made anew on each call";

    // Half of 1 ms rounds down to 0, and still both parts are made.
    pulse->setDuration(1);
    for (const auto& part : pulse->getAnimationsFromModel())
        EXPECT_EQ(part->duration(), 0u);
    // A late pulse: a part's delay is set while it still lasts 1000 ms.
    pulse->setDuration(0);
    pulse->setDelay(59990);
    // The 10 ms just fit, since 59990 + 10 = 60000.
    pulse->setDuration(10);
    // The second part would start at 59990 + 5 = 59995, but with 1000 ms still reserved for its
    // duration the delay is held to 60000 - 1000 = 59000.
    EXPECT_EQ(pulse->getAnimationsFromModel()[1]->delay(), 59000);
    // An animation whose model has no parts returns an empty list, not a list with itself in it.
    EXPECT_TRUE(Animation::createAnimation(trigger, shape, kind("fadeIn"))->getAnimationsFromModel().empty());
}

TEST(AnimationTimeline, RefusesIndexesOutsideItsList)
{
    AnimationTimeline timeline;
    auto a = std::make_shared<Animation>();
    auto b = std::make_shared<Animation>();
    timeline.addAnimation(a);
    timeline.addAnimationAt(b, 0);
    // With two animations in the list, 3 lies beyond even the place after the last one.
    EXPECT_THROW(timeline.addAnimationAt(std::make_shared<Animation>(), 3), std::out_of_range);
    EXPECT_THROW(timeline.removeAnimationAt(2), std::out_of_range);
    // Removing an animation that is not in the list is silently ignored, whereas a bad index
    // throws.
    timeline.removeAnimation(std::make_shared<Animation>());
    EXPECT_EQ(timeline.children(), (std::vector<IAnimationPtr>{b, a}));
    timeline.removeAnimationAt(0);
    EXPECT_EQ(timeline.children(), (std::vector<IAnimationPtr>{a}));
}

// A group with its events written as "created", "deleted" and "change:<place of the animation>".
class AnimationGroupTest : public testing::Test {
protected:
    // One recorder listens to all three event types, so the list keeps the order in which events
    // of different types arrive.
    AnimationGroupTest()
    {
        for (const auto& type : {AnimationEvent::ANIMATION_TIMELINE_CREATED, AnimationEvent::ANIMATION_TIMELINE_DELETED,
                 AnimationEvent::ANIMATION_CHANGE})
            handles.push_back(group.addEventListener(type, [this](Event& event) { record(static_cast<AnimationEvent&>(event)); }));
    }

    // Uids count up from a1 in order of creation within a test, so the expected strings depend on
    // the order of these calls. The animation is not yet added to the group.
    std::shared_ptr<Animation> animation(const TriggerPtr& trigger)
    {
        auto made = std::make_shared<Animation>();
        made->setTrigger(trigger);
        made->setUid("a" + std::to_string(++made_));
        return made;
    }
    // Two animations in the click timeline, their events forgotten.
    std::pair<std::shared_ptr<Animation>, std::shared_ptr<Animation>> twoClicks()
    {
        auto first = animation(click);
        auto second = animation(click);
        group.addAnimation(first);
        group.addAnimation(second);
        events.clear();
        return {first, second};
    }
    void record(AnimationEvent& event)
    {
        // A change event may carry no animation, which is written as "none"; this happens when a
        // removal leaves nothing to point to.
        if (event.type() == AnimationEvent::ANIMATION_CHANGE)
            events.push_back("change:" + (event.animation() ? event.animation()->uid() : std::string("none")));
        else
            events.push_back(event.type() == AnimationEvent::ANIMATION_TIMELINE_CREATED ? "created" : "deleted");
    }
    // Joins the animations of every timeline with this trigger, in group order. Triggers are
    // compared by pointer, and null finds the timelines without one.
    std::vector<std::string> uidsOf(const TriggerPtr& trigger)
    {
        std::vector<std::string> uids;
        for (const auto& timeline : group.children())
            if (timeline->trigger() == trigger)
                for (const auto& animation : timeline->children())
                    uids.push_back(animation->uid());
        return uids;
    }

    // Must stay declared before the two triggers, because their initializers use it and members
    // are initialized in order of declaration.
    std::shared_ptr<riaFramework::data::ShapeRectangle> shape = std::make_shared<riaFramework::data::ShapeRectangle>();
    TriggerPtr click = TriggerFactory::instance().getTrigger(asSource(shape), 6);
    TriggerPtr enter = TriggerFactory::instance().getTrigger(asSource(shape), 1);
    AnimationGroup group;
    std::vector<std::string> events;
    std::vector<platform::core::Listener> handles;
    int made_ = 0;
};

TEST_F(AnimationGroupTest, AddsMovesAndRemovesAnimationsWithTheirTimelines)
{
    auto a1 = animation(click);
    auto a2 = animation(click);
    auto a3 = animation(click);
    group.addAnimation(a1);
    group.addAnimation(a2);
    group.addAnimationAt(a3, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"created", "change:a1", "change:a2", "change:a3"}));
    EXPECT_EQ(uidsOf(click), (std::vector<std::string>{"a1", "a3", "a2"}));
    // Without a1 the list is a3, a2, so index 2 is its end and a1 lands last.
    group.addAnimationAt(a1, 2);
    EXPECT_EQ(uidsOf(click), (std::vector<std::string>{"a3", "a2", "a1"})) << "the index counts without it";

    events.clear();
    // From a3, a2, a1, removing a2 reports a1, which followed it. Removing a1 then reports a3, as
    // nothing follows.
    group.removeAnimation(a2);
    group.removeAnimation(a1);
    EXPECT_EQ(events, (std::vector<std::string>{"change:a1", "change:a3"})) << "the next one, or the new last one";

    events.clear();
    // Changing the trigger alone does not move the animation; adding it again does. The new
    // timeline is created first, then the emptied one is deleted, and the change is reported last.
    a3->setTrigger(enter);
    group.addAnimation(a3);
    EXPECT_EQ(events, (std::vector<std::string>{"created", "deleted", "change:a3"}));
    ASSERT_EQ(group.children().size(), 1u);
    events.clear();
    group.removeAnimation(a3);
    EXPECT_EQ(events, (std::vector<std::string>{"deleted", "change:none"}));
    EXPECT_TRUE(group.children().empty());

    // Without a timeline for its trigger one is made and dropped again.
    events.clear();
    group.removeAnimation(animation(click));
    EXPECT_EQ(events, (std::vector<std::string>{"created", "deleted", "change:none"}));
}

TEST_F(AnimationGroupTest, ABadIndexLeavesTheAnimationWhereItWas)
{
    const auto [a1, a2] = twoClicks();
    EXPECT_THROW(group.addAnimationAt(a1, 2), std::out_of_range) << "one place only once it has left";
    // The enter trigger has no timeline yet, so only index 0 would do. The refusal must leave no
    // empty timeline behind and send no event, so the index has to be checked before anything
    // changes.
    EXPECT_THROW(group.addAnimationAt(animation(enter), 1), std::out_of_range);
    EXPECT_EQ(uidsOf(click), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(group.children().size(), 1u);
}

TEST_F(AnimationGroupTest, RemovingFindsTheAnimationAfterItsTriggerChanged)
{
    const auto [a1, a2] = twoClicks();
    // The animation still sits in the click timeline although its trigger now says otherwise, so a
    // lookup by trigger alone would miss it. No timeline for the new trigger appears on the way.
    a1->setTrigger(enter);
    group.removeAnimation(a1);
    EXPECT_EQ(uidsOf(click), (std::vector<std::string>{"a2"}));
    EXPECT_EQ(events, (std::vector<std::string>{"change:a2"}));
    EXPECT_EQ(group.children().size(), 1u);
}

TEST_F(AnimationGroupTest, AddedTimelinesStayAsTheyAreUntilCleanedUp)
{
    auto first = std::make_shared<AnimationTimeline>();
    first->setTrigger(click);
    auto second = std::make_shared<AnimationTimeline>();
    second->setTrigger(click);
    // Adding a timeline directly sends no event, and a second one with the same trigger is
    // accepted; the lookup then returns the one added first.
    group.addTimeline(first);
    group.addTimeline(second);
    EXPECT_EQ(group.getTimeline(click), first);
    EXPECT_TRUE(events.empty());

    auto unset1 = animation(nullptr);
    auto unset2 = animation(nullptr);
    // This one call creates the timeline for the unset trigger and clears away both empty ones,
    // which gives the two "deleted" entries. The next call finds that timeline and only reports
    // its change.
    group.addAnimation(unset1);
    group.addAnimation(unset2);
    EXPECT_EQ(group.children().size(), 1u) << "the two empty timelines went; the unset trigger shares one";
    EXPECT_EQ(uidsOf(nullptr), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(events, (std::vector<std::string>{"created", "deleted", "deleted", "change:a1", "change:a2"}));

    int updates = 0;
    auto handle = group.addEventListener(AnimationGroup::UPDATE_TRIGGERS, [&](Event&) { ++updates; });
    // Two triggers are passed, but the update is announced once per call.
    group.setAvailableTriggers({click, enter});
    EXPECT_EQ(updates, 1);
    EXPECT_THROW(group.removeTimelineAt(1), std::out_of_range);
    events.clear();
    group.removeTimeline(first);
    EXPECT_EQ(events, (std::vector<std::string>{"deleted"})) << "also for a timeline it did not hold";
}

TEST(Trigger, OnePerSourceAndCodeWithItsLabel)
{
    auto& factory = TriggerFactory::instance();
    auto slide = std::make_shared<riaFramework::data::SlideData>();
    // The same source and code must give the same object, since timelines are matched to triggers
    // by pointer.
    EXPECT_EQ(factory.getTrigger(slide, 1), factory.getTrigger(slide, 1));
    EXPECT_NE(factory.getTrigger(slide, 2), factory.getTrigger(slide, 1));

    auto shape = std::make_shared<riaFramework::data::ShapeRectangle>();
    shape->setTabIndex(3);
    // The label joins the caption and the tab index without a space, whereas a slide's label puts
    // a space between title and caption.
    EXPECT_EQ(std::dynamic_pointer_cast<Trigger>(factory.getTrigger(asSource(shape), 6))->toString(),
        CaptionManager::getCaption("ShapePrefix") + "3");
    slide->setTitle("Intro");
    EXPECT_EQ(std::dynamic_pointer_cast<Trigger>(factory.getTrigger(slide, 1))->toString(),
        "Intro " + CaptionManager::getCaption("SlideEnter"));
    auto other = std::make_shared<platform::core::EventDispatcher>();
    // This source is neither a shape nor a slide and has no title, so an underscore takes its
    // place. Code 9 has no caption and is shown as the number itself.
    EXPECT_EQ(Trigger(other, 2).toString(), "_ " + CaptionManager::getCaption("SlideExit"));
    EXPECT_EQ(Trigger(other, 9).toString(), "_ 9");

    // A slide's triggers leave with it.
    std::weak_ptr<riaFramework::data::SlideData> gone = slide;
    // Holding on to the trigger while the slide is released shows that neither it nor the factory
    // keeps the slide alive; its target then reads as null.
    auto kept = factory.getTrigger(slide, 2);
    slide.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(kept->target(), nullptr);
}

TEST(Timeline, KeepsItsZoomWithinTheLimits)
{
    auto& timeline = Timeline::instance();
    // Values beyond the limits are clamped, not refused: 7 becomes 3 and -9 becomes -3.
    timeline.setZoom(7);
    EXPECT_EQ(timeline.zoom(), 3);
    timeline.setZoom(-9);
    EXPECT_EQ(timeline.zoom(), -3);
    // The instance is shared, so the zoom is put to 0 instead of staying at -3 for whatever uses
    // it next.
    timeline.setZoom(0);
    EXPECT_EQ(Timeline::MAX, 60000u);
}

}  // namespace
