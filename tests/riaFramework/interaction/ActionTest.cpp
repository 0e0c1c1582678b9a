/*
 * Exercises actions together with the animation data they can point at. An action carries a
 * trigger code, an action code, a target and callbacks, and clone() normally shares the target
 * with the copy. The exception is a timeline when a clones map is set: the timeline is then copied
 * too, and its animations are pointed at the copied shapes found in the map. The last tests cover
 * the parts this relies on, namely triggers cached per source and code, and animation copies that
 * start without target or trigger.
 */
#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationModel.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "riaFramework/common/gui/controls/animation/data/TriggerFactory.h"
#include "platform/core/CollectionEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/PropertyChangeEvent.h"
#include "riaFramework/data/ICloneable.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/interaction/Transaction.h"

#include <gtest/gtest.h>

#include <vector>

using namespace applications::common::gui::controls::animation::data;
using platform::core::Event;
using platform::core::PropertyChangeEvent;
using platform::core::Variant;
using riaFramework::data::ShapeRectangle;
using riaFramework::interaction::Action;
using riaFramework::interaction::ClonesMap;
using riaFramework::interaction::Transaction;
using R = riaFramework::interaction::ActionRegistry;

namespace {

// Its clone adds " copy" to the text, which lets a test tell a copied note from a shared one.
struct Note : riaFramework::data::ICloneable {
    explicit Note(std::string text) : text(std::move(text)) {}
    std::shared_ptr<ICloneable> clone() const override { return std::make_shared<Note>(text + " copy"); }
    std::string text;
};

// Polymorphic but not ICloneable, so it serves as extra information that an action has no way to
// copy.
struct PlainNote {
    virtual ~PlainNote() = default;
};

// Neither a slide, a shape, a timeline, a transaction nor an animation: an interaction or a media model.
class OtherTarget : public platform::core::EventDispatcher {};

// Target and target uid are separate values and both are set here. They can part later: a copied
// animation may have no target while its uid still names the shape.
std::shared_ptr<Animation> animationOf(const std::shared_ptr<ShapeRectangle>& shape, std::string model,
    const TriggerPtr& trigger)
{
    auto animation = std::make_shared<Animation>();
    animation->setTarget(shape);
    animation->setTargetUID(shape->uid());
    animation->setModel(AnimationModel::create(std::move(model), {}, nullptr, nullptr));
    animation->setTrigger(trigger);
    return animation;
}

}  // namespace

TEST(Action, CopiesItsSettingsButNotItsKindOrClonesMap)
{
    auto shape = std::make_shared<ShapeRectangle>();
    Action action(R::TRIGGER_MOUSE_CLICK, R::ACTION_HIDE, shape);
    int ran = 0;
    action.setExecutionFunction([&](Action&) { ++ran; });
    // The condition reads triggerValue from the action it is handed, so on the copy it tests the
    // copy's own value.
    action.setConditionFunction([](Action& a) { return a.triggerValue == 3; });
    // Overrides the kind that the shape target would give, so that the copy's "shape" below shows
    // that the override is not carried over.
    action.setTargetType("transaction");
    // A rectangle has no such property, so reading the value falls back to the stored text instead
    // of asking the target.
    action.setTargetProperty("logicalName");
    action.setTargetPropertyValue("stored");
    action.triggerValue = 3;
    action.setFeedback("well done");
    action.setFailFeedback("try again");
    action.setCheckCondition(true);
    action.isPossible = false;
    action.hidden = true;
    action.needsHighlightHide = true;
    action.useRoundMagnifier = true;
    action.useCanvasAsTarget = true;
    action.spotlightAlpha = 40;
    action.radius = 12;
    action.setExtraInfo(std::make_shared<Note>("note"));

    auto copy = action.clone();
    // clone() can return null, as the end of this test shows, so the result is checked before use.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->triggerType(), R::TRIGGER_MOUSE_CLICK);
    EXPECT_EQ(copy->actionType(), R::ACTION_HIDE);
    EXPECT_EQ(copy->target(), action.target()) << "the target is shared";
    EXPECT_EQ(action.targetType(), "transaction");
    EXPECT_EQ(copy->targetType(), "shape") << "the copy derives its kind from its target";
    EXPECT_EQ(copy->targetProperty(), "logicalName");
    EXPECT_EQ(copy->targetPropertyValue(), "stored") << "a rectangle has no logical name";
    EXPECT_EQ(copy->triggerValue, 3);
    EXPECT_EQ(copy->feedback(), "well done");
    EXPECT_EQ(copy->failFeedback(), "try again");
    EXPECT_TRUE(copy->checkCondition());
    EXPECT_FALSE(copy->isPossible);
    EXPECT_TRUE(copy->hidden);
    EXPECT_TRUE(copy->needsHighlightHide);
    EXPECT_TRUE(copy->useRoundMagnifier);
    EXPECT_TRUE(copy->useCanvasAsTarget);
    EXPECT_EQ(copy->spotlightAlpha, 40);
    EXPECT_EQ(copy->radius, 12);
    auto note = copy->extraInfo().asNative<riaFramework::data::ICloneable>();
    ASSERT_TRUE(note);
    // The text gained one " copy", so the note was cloned once and is not shared with the source.
    EXPECT_EQ(std::static_pointer_cast<Note>(note)->text, "note copy");
    EXPECT_TRUE(copy->executable());
    // The copied callback captured the same counter by reference, so running the copy alone raises
    // it to 1.
    copy->execute();
    EXPECT_EQ(ran, 1) << "the callbacks travel with the copy";

    // Only the extra information is lost in this case; the action itself is still copied.
    action.setExtraInfo(std::make_shared<PlainNote>());
    EXPECT_TRUE(action.clone()->extraInfo().isNull()) << "extra information that cannot copy itself is dropped";
    // An action marked as not cloneable yields a null pointer, so callers of clone() have to allow
    // for one.
    action.cloneable = false;
    EXPECT_EQ(action.clone(), nullptr);
}

TEST(Action, RunsAndAnswersThroughItsCallbacksOnly)
{
    Action action(R::TRIGGER_ENTER, R::ACTION_NEXT_SLIDE);
    // Without a condition function an action counts as executable.
    EXPECT_TRUE(action.executable());
    action.execute();  // nothing to run
    std::vector<Action*> ran;
    action.setExecutionFunction([&](Action& a) { ran.push_back(&a); });
    action.setConditionFunction([](Action&) { return false; });
    // execute() does not consult the condition: the function set above returns false and the
    // action still runs. Whoever needs the condition respected has to ask executable() first.
    action.execute();
    EXPECT_EQ(ran, std::vector<Action*>{&action});
    EXPECT_FALSE(action.executable());
}

// The three recorded notices show the starting values as well: feedback begins as an empty string,
// failFeedback as null and checkCondition as false. Setting a property to the value it already has
// stays silent, and that includes the first nullopt and the first false.
TEST(Action, ObservablePropertiesAnnounceOnlyChanges)
{
    Action action(R::TRIGGER_MOUSE_CLICK, R::ACTION_SHOW);
    std::vector<std::string> changes;
    auto handle = action.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](Event& event) {
        auto& change = static_cast<PropertyChangeEvent&>(event);
        changes.push_back(change.property() + ":" + change.oldValue().toString() + ">" + change.newValue().toString());
    });
    action.setFeedback("a");
    action.setFeedback("a");
    action.setFailFeedback(std::nullopt);
    action.setFailFeedback("b");
    action.setFailFeedback("b");
    action.setCheckCondition(false);
    action.setCheckCondition(true);
    action.setCheckCondition(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"feedback:>a", "failFeedback:null>b", "checkCondition:false>true"}));
}

TEST(Action, KindOfTarget)
{
    // Takes the target with its own pointer type, nullptr included, so each line goes through the
    // constructor as ordinary calling code would.
    auto kindOf = [](const auto& target) { return Action(R::TRIGGER_MOUSE_CLICK, R::ACTION_SHOW, target).targetType(); };
    EXPECT_EQ(kindOf(std::make_shared<ShapeRectangle>()), "shape");
    EXPECT_EQ(kindOf(std::make_shared<AnimationTimeline>()), "animationTimeline");
    EXPECT_EQ(kindOf(std::make_shared<Transaction>()), "transaction");
    EXPECT_EQ(kindOf(std::make_shared<Animation>()), "animation");
    // A target of a class outside the four known kinds is accepted, but its kind stays empty, just
    // as with no target.
    EXPECT_EQ(kindOf(std::make_shared<OtherTarget>()), std::nullopt);
    EXPECT_EQ(kindOf(nullptr), std::nullopt);
    Action unresolved(R::TRIGGER_MOUSE_CLICK, R::ACTION_SHOW);
    // A text stands in for a target object that has not been looked up; the copy keeps the text.
    unresolved.setTargetText("shape-uid");
    EXPECT_EQ(unresolved.targetType(), std::nullopt) << "a text target has no kind";
    EXPECT_EQ(unresolved.clone()->targetText(), "shape-uid");
}

TEST(Action, TargetPropertyValueFollowsTheResolvedTarget)
{
    Action action(R::TRIGGER_MOUSE_CLICK, R::ACTION_SHOW);
    action.setTargetProperty("uid");
    action.setTargetPropertyValue("stored-uid");
    // With no target there is nothing to read from, so the stored value answers.
    EXPECT_EQ(action.targetPropertyValue(), "stored-uid");

    auto shape = std::make_shared<ShapeRectangle>();
    action.setTarget(shape);
    EXPECT_EQ(action.targetPropertyValue(), shape->uid());
    // The value is read from the target on each call and not kept by the action, so a renamed
    // shape shows at once.
    shape->setUid("renamed");
    EXPECT_EQ(action.targetPropertyValue(), "renamed");

    auto transaction = std::make_shared<Transaction>();
    action.setTarget(transaction);
    EXPECT_EQ(action.targetPropertyValue(), transaction->uid);
    action.setTarget(std::make_shared<OtherTarget>());
    // The stored value has survived the reads from the shape and the transaction; a resolved
    // target hides it without overwriting it.
    EXPECT_EQ(action.targetPropertyValue(), "stored-uid") << "a target without the property";
}

TEST(Action, CopiedTimelineMovesTheCopiedShapesInStoredOrder)
{
    // Serves as the source of the triggers. It has to stay in scope for the whole test, because
    // triggers do not keep their source alive.
    auto slide = std::make_shared<OtherTarget>();
    auto& triggers = TriggerFactory::instance();
    auto first = std::make_shared<ShapeRectangle>();
    auto second = std::make_shared<ShapeRectangle>();
    auto notCopied = std::make_shared<ShapeRectangle>();
    auto timeline = std::make_shared<AnimationTimeline>();
    timeline->addAnimation(animationOf(first, "fadeIn", triggers.getTrigger(slide, R::TRIGGER_ENTER)));
    timeline->addAnimation(animationOf(second, "zoom", triggers.getTrigger(slide, R::TRIGGER_MOUSE_CLICK)));
    timeline->addAnimation(animationOf(notCopied, "fadeOut", triggers.getTrigger(slide, R::TRIGGER_EXIT)));
    // Differs from the last animation's exit trigger, so the check on the copy can tell which of
    // the two it took.
    timeline->setTrigger(triggers.getTrigger(slide, R::TRIGGER_ENTER));
    // Holds the source animations from before the copy, both to pair them by index with the copies
    // and to prove later that the source did not change.
    const auto sourceAnimations = timeline->children();

    auto clones = std::make_shared<ClonesMap>();
    auto firstCopy = std::static_pointer_cast<ShapeRectangle>(first->clone());
    auto secondCopy = std::static_pointer_cast<ShapeRectangle>(second->clone());
    // Maps each source shape to its copy. The third shape gets no entry, which leads to the null
    // target checked below.
    clones->set(std::shared_ptr<riaFramework::data::IShape>(first), firstCopy);
    clones->set(std::shared_ptr<riaFramework::data::IShape>(second), secondCopy);

    Action action(R::TRIGGER_ENTER, R::ACTION_TWEEN, timeline);
    // The map is what makes clone() copy the timeline; without it the copy would point at the same
    // timeline.
    action.setClonesMap(clones);
    auto copy = action.clone();
    ASSERT_TRUE(copy);
    auto copiedTimeline = copy->targetAs<AnimationTimeline>();
    ASSERT_TRUE(copiedTimeline);
    EXPECT_NE(copiedTimeline, timeline);
    EXPECT_NE(copiedTimeline->uid(), timeline->uid());
    EXPECT_EQ(copy->targetType(), "animationTimeline");

    auto animations = copiedTimeline->children();
    ASSERT_EQ(animations.size(), 3u);
    std::vector<std::string> models;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        auto animation = std::static_pointer_cast<Animation>(animations[i]);
        auto source = std::static_pointer_cast<Animation>(sourceAnimations[i]);
        models.push_back(animation->model()->type());
        EXPECT_NE(animation->uid(), source->uid());
        // The copies get uids of their own but the same trigger objects, so they still fire from
        // the original slide.
        EXPECT_EQ(animation->trigger(), source->trigger()) << i;
    }
    EXPECT_EQ(models, (std::vector<std::string>{"fadeIn", "zoom", "fadeOut"})) << "the stored order";
    auto a0 = std::static_pointer_cast<Animation>(animations[0]);
    auto a2 = std::static_pointer_cast<Animation>(animations[2]);
    // Target and uid move to the copied shape together; a uid left on the old shape would disagree
    // with the target.
    EXPECT_EQ(a0->target(), firstCopy);
    EXPECT_EQ(a0->targetUID(), firstCopy->uid());
    EXPECT_EQ(a2->target(), nullptr) << "a shape that was not copied";
    EXPECT_EQ(a2->targetUID(), notCopied->uid()) << "keeps the uid of the shape it moved";
    // The source timeline has the enter trigger, yet its copy ends up with the exit trigger of the
    // third animation.
    EXPECT_EQ(copiedTimeline->trigger(), sourceAnimations[2]->trigger()) << "the last animation's trigger";

    EXPECT_EQ(timeline->children(), sourceAnimations) << "the source is untouched";
    EXPECT_EQ(std::static_pointer_cast<Animation>(sourceAnimations[0])->target(), first);
    EXPECT_EQ(timeline->trigger(), triggers.getTrigger(slide, R::TRIGGER_ENTER));

    // Clearing the map returns clone() to sharing the target.
    action.setClonesMap(nullptr);
    EXPECT_EQ(action.clone()->target(), action.target()) << "without a clones map the timeline is shared";
}

// The factory hands out one trigger object per pair of source and code, so triggers can be
// compared by pointer. Another code or another source gives a different object.
TEST(AnimationData, TriggersAreHeldOncePerSourceAndCode)
{
    auto& factory = TriggerFactory::instance();
    auto slide = std::make_shared<OtherTarget>();
    auto other = std::make_shared<OtherTarget>();
    auto enter = factory.getTrigger(slide, R::TRIGGER_ENTER);
    EXPECT_EQ(enter->target(), slide);
    EXPECT_EQ(enter->type(), R::TRIGGER_ENTER);
    EXPECT_EQ(factory.getTrigger(slide, R::TRIGGER_ENTER), enter);
    EXPECT_NE(factory.getTrigger(slide, R::TRIGGER_EXIT), enter);
    EXPECT_NE(factory.getTrigger(other, R::TRIGGER_ENTER), enter);

    std::weak_ptr<OtherTarget> gone = slide;
    // This was the last owning pointer. The trigger is still held here but refers to its source
    // weakly, so its target becomes null instead of dangling.
    slide.reset();
    EXPECT_TRUE(gone.expired()) << "neither the factory nor the trigger keeps the source alive";
    EXPECT_EQ(enter->target(), nullptr);
}

// A plain animation copy keeps its model, mode, delay, duration and active flag but loses target,
// target uid and trigger. Code that copies an animation has to fill those three in again, as the
// copied timeline in the test before shows.
TEST(AnimationData, AnimationCopiesAndTimelineOrder)
{
    auto shape = std::make_shared<ShapeRectangle>();
    auto animation = std::make_shared<Animation>();
    const auto fly = AnimationModel::create("fly", {}, nullptr, nullptr);
    animation->setModel(fly);
    animation->setMode("in");
    animation->setDelay(5);
    animation->setDuration(2);
    animation->setActive(false);
    animation->setTarget(shape);
    animation->setTargetUID(shape->uid());
    animation->setTrigger(std::make_shared<Trigger>(nullptr, R::TRIGGER_MOUSE_CLICK));
    auto copy = animation->clone();
    EXPECT_NE(copy->uid(), animation->uid());
    // The model is the same object in both animations, so a change to it would reach both.
    EXPECT_EQ(copy->model(), fly);
    EXPECT_EQ(copy->mode(), "in");
    EXPECT_EQ(copy->delay(), 5);
    EXPECT_EQ(copy->duration(), 2u);
    EXPECT_FALSE(copy->active());
    EXPECT_EQ(copy->target(), nullptr);
    EXPECT_EQ(copy->targetUID(), "");
    EXPECT_EQ(copy->trigger(), nullptr);

    AnimationTimeline timeline;
    EXPECT_NE(timeline.uid(), AnimationTimeline().uid());
    int changes = 0;
    auto handle = timeline.childrenList().addEventListener(platform::core::CollectionEvent::COLLECTION_CHANGE, [&](Event&) { ++changes; });
    timeline.addAnimation(animation);
    timeline.addAnimation(copy);
    EXPECT_EQ(timeline.children(), (std::vector<IAnimationPtr>{animation, copy}));
    // One notice for each animation added.
    EXPECT_EQ(changes, 2) << "the list is observable";
    // Replaces the list and does not append to it: of the two animations only the copy is left.
    timeline.setChildren({copy});
    EXPECT_EQ(timeline.children(), (std::vector<IAnimationPtr>{copy}));
}
