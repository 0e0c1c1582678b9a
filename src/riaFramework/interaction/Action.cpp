/*
 * Carries out an interaction through functions stored on the action: execute() runs one and
 * executable() asks the other, with the action itself as the argument. The target is either an
 * object or a text, and setting one clears the other. Cloning happens in two steps, createClone
 * for the trigger, action and target, then clone for the remaining settings; with a clones map, a
 * timeline target is rebuilt around the copied shapes. Feedback and condition changes are
 * announced as property change events, after the new value is stored.
 */
#include "riaFramework/interaction/Action.h"

#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/core/Reflection.h"
#include "riaFramework/data/ICloneable.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/interaction/ActionTargetTypes.h"
#include "riaFramework/interaction/Transaction.h"

#include <utility>

namespace riaFramework::interaction {

using applications::common::gui::controls::animation::data::Animation;
using applications::common::gui::controls::animation::data::AnimationTimeline;
using platform::core::PropertyChangeEvent;
using platform::core::Reflectable;
using platform::core::Reflection;
using platform::core::Variant;

namespace {

// An absent text is reported as null, which keeps it distinct from an empty string.
Variant optionalText(const std::optional<std::string>& text)
{
    return text ? Variant(*text) : Variant(nullptr);
}

// A copy of the timeline, in the same order, whose animations move the copies of their shapes. An animation
// whose shape has no copy keeps the uid of the shape it moved.
std::shared_ptr<AnimationTimeline> copyTimeline(const AnimationTimeline& source, const ClonesMap& clonesMap)
{
    auto timeline = std::make_shared<AnimationTimeline>();
    for (const auto& child : source.children()) {
        // Children that are not animations are left out of the copy.
        auto animation = std::dynamic_pointer_cast<Animation>(child);
        if (!animation)
            continue;
        auto copy = animation->clone();
        // An animation without a target is not looked up, and a null entry in the map counts as no
        // copy.
        const auto* shapeCopy = animation->target() ? clonesMap.find(animation->target()) : nullptr;
        if (shapeCopy && *shapeCopy) {
            copy->setTarget(*shapeCopy);
            copy->setTargetUID((*shapeCopy)->uid());
        } else {
            copy->setTargetUID(animation->targetUID());
        }
        copy->setTrigger(animation->trigger());
        // Set again for each animation copied, so the timeline does not keep the first one's
        // trigger when a later one differs.
        timeline->setTrigger(animation->trigger());
        timeline->addAnimation(copy);
    }
    return timeline;
}

// The named property of a target, when it has one: the identifying properties of the system's own targets,
// or any member a reflected object publishes.
std::optional<Variant> readTargetProperty(platform::core::IEventDispatcher& target, const std::string& name)
{
    // A target that is none of these four types is not rejected here; it falls through to the
    // reflection lookup below.
    if (name == "uid") {
        if (auto* shape = dynamic_cast<data::IShape*>(&target))
            return Variant(shape->uid());
        if (auto* transaction = dynamic_cast<Transaction*>(&target))
            return Variant(transaction->uid);
        if (auto* timeline = dynamic_cast<AnimationTimeline*>(&target))
            return Variant(timeline->uid());
        if (auto* animation = dynamic_cast<Animation*>(&target))
            return Variant(animation->uid());
    } else if (name == "logicalName") {
        if (auto* asset = dynamic_cast<data::IShapeAsset*>(&target))
            return Variant(asset->logicalName());
    }
    if (auto* reflected = dynamic_cast<Reflectable*>(&target)) {
        const auto* member = Reflection::findMember(reflected->descriptor(), name);
        // A member that cannot be read counts as missing, which lets the caller fall back to its
        // stored value.
        if (member && member->readable())
            return member->get(*reflected);
    }
    return std::nullopt;
}

}  // namespace

Action::Action(int32_t triggerType, int32_t actionType, Target target)
    : m_triggerType(triggerType)
    , m_actionType(actionType)
    , m_target(std::move(target))
{
}

Action::~Action() = default;

// Does not ask executable() first; a caller that wants the condition respected has to check it.
// Without a function nothing happens.
void Action::execute()
{
    if (m_executionFunction)
        m_executionFunction(*this);
}

bool Action::executable()
{
    return m_conditionFunction ? m_conditionFunction(*this) : true;
}

// Gives null when the action is marked as not cloneable, so callers must check the result. The
// fields are written directly rather than through the setters, so filling the copy sends no change
// events.
std::shared_ptr<Action> Action::clone()
{
    if (!cloneable)
        return nullptr;
    auto copy = createClone();
    copy->m_targetProperty = m_targetProperty;
    copy->m_targetPropertyValue = m_targetPropertyValue;
    copy->triggerValue = triggerValue;
    copy->m_executionFunction = m_executionFunction;
    copy->m_conditionFunction = m_conditionFunction;
    copy->m_feedback = m_feedback;
    copy->m_failFeedback = m_failFeedback;
    copy->m_checkCondition = m_checkCondition;
    copy->isPossible = isPossible;
    copy->hidden = hidden;
    copy->needsHighlightHide = needsHighlightHide;
    copy->cloneable = cloneable;
    copy->useRoundMagnifier = useRoundMagnifier;
    copy->useCanvasAsTarget = useCanvasAsTarget;
    copy->spotlightAlpha = spotlightAlpha;
    copy->radius = radius;
    // Extra info is carried over through its cloneable form; info set without one is not passed to
    // the copy. Both arguments refer to the same new object, which keeps the Variant and the
    // cloneable pointer in step.
    if (m_cloneableExtraInfo) {
        auto info = m_cloneableExtraInfo->clone();
        copy->setExtraInfo(Variant::native(info), info);
    }
    return copy;
}

std::shared_ptr<Action> Action::createClone()
{
    // Without a clones map, or with a target other than a timeline, the copy shares the original's
    // target object. The timeline branch has no target text to carry, since setTargetText clears
    // the target.
    if (m_clonesMap) {
        if (auto timeline = targetAs<AnimationTimeline>())
            return std::make_shared<Action>(m_triggerType, m_actionType, copyTimeline(*timeline, *m_clonesMap));
    }
    auto copy = std::make_shared<Action>(m_triggerType, m_actionType, m_target);
    copy->m_targetText = m_targetText;
    return copy;
}

void Action::setTarget(Target target)
{
    m_target = std::move(target);
    m_targetText.reset();
}

void Action::setTargetText(std::string targetText)
{
    m_target.reset();
    m_targetText = std::move(targetText);
}

// A type set explicitly wins over the one worked out from the target.
std::optional<std::string> Action::targetType() const
{
    return m_targetType ? m_targetType : ActionTargetTypes::getTargetType(m_target);
}

// Prefers the target's current value, so a "uid" property follows the shape it names. The stored
// value serves when there is no target, no property name or no such readable property. A property
// that is found but is not a string gives none, not the stored value.
std::optional<std::string> Action::targetPropertyValue() const
{
    if (m_targetProperty && m_target) {
        if (auto value = readTargetProperty(*m_target, *m_targetProperty))
            return value->isString() ? std::optional<std::string>(value->asString()) : std::nullopt;
    }
    return m_targetPropertyValue;
}

void Action::setFeedback(std::string value)
{
    if (value == m_feedback)
        return;
    // The new text is in place before the event goes out, so a listener that reads the action back
    // sees the new value.
    std::string old = std::exchange(m_feedback, std::move(value));
    notify("feedback", Variant(old), Variant(m_feedback));
}

void Action::setFailFeedback(std::optional<std::string> value)
{
    if (value == m_failFeedback)
        return;
    auto old = std::exchange(m_failFeedback, std::move(value));
    notify("failFeedback", optionalText(old), optionalText(m_failFeedback));
}

void Action::setCheckCondition(bool value)
{
    if (value == m_checkCondition)
        return;
    m_checkCondition = value;
    // The early return leaves only a real change, so the old value must be the opposite of the new
    // one.
    notify("checkCondition", Variant(!value), Variant(value));
}

// Replaces both forms together; leaving out the cloneable one would otherwise let clone() copy
// outdated info.
void Action::setExtraInfo(Variant info, std::shared_ptr<data::ICloneable> cloneableInfo)
{
    m_extraInfo = std::move(info);
    m_cloneableExtraInfo = std::move(cloneableInfo);
}

void Action::notify(const std::string& property, Variant oldValue, Variant newValue)
{
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, property, std::move(oldValue), std::move(newValue)));
}

}  // namespace riaFramework::interaction
