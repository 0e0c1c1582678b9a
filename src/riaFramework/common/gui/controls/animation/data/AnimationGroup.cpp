/*
 * Sorts animations into timelines by their trigger and keeps the group free of timelines its edits
 * have emptied. Adding or removing an animation first finds or makes the timeline, then edits it,
 * then runs cleanup(), and announces the change last, so listeners see the finished state. The
 * timelines live in one observable list; children() returns a separate vector of them, which lets
 * loops go on while timelines are removed from the list.
 */
#include "riaFramework/common/gui/controls/animation/data/AnimationGroup.h"

#include "riaFramework/common/gui/controls/animation/data/AnimationEvent.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "platform/core/PropertyChangeEvent.h"

#include <stdexcept>

namespace applications::common::gui::controls::animation::data {

using platform::core::Variant;

namespace {

// Gives -1 for a null animation as well as for one the timeline does not hold.
int indexIn(IAnimationTimeline& timeline, const IAnimationPtr& animation)
{
    return animation ? timeline.childrenList().getItemIndex(Variant::native(animation)) : -1;
}

std::size_t lengthOf(IAnimationTimeline& timeline)
{
    return static_cast<std::size_t>(timeline.childrenList().length());
}

}  // namespace

AnimationGroup::AnimationGroup()
    : m_timelines(std::make_shared<platform::core::ObservableList>())
{
}

std::vector<IAnimationTimelinePtr> AnimationGroup::children() const
{
    return itemsOf<IAnimationTimeline>(*m_timelines);
}

void AnimationGroup::setChildren(const std::vector<IAnimationTimelinePtr>& timelines)
{
    // Announced only when replaceItems() returns true. The event carries no old or new value, so
    // listeners have to read children() themselves.
    if (replaceItems(*m_timelines, timelines))
        dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(
            static_cast<platform::core::EventDispatcher*>(this), "children", Variant(), Variant()));
}

void AnimationGroup::setAvailableTriggers(std::vector<TriggerPtr> triggers)
{
    m_availableTriggers = std::move(triggers);
    dispatchEvent(platform::core::Event::make(UPDATE_TRIGGERS));
}

void AnimationGroup::announce(const std::string& type, const IAnimationTimelinePtr& timeline, const IAnimationPtr& animation)
{
    dispatchEvent(std::make_shared<AnimationEvent>(type, timeline, animation));
}

IAnimationTimelinePtr AnimationGroup::findTimeline(const TriggerPtr& trigger) const
{
    // Triggers are compared as pointers, and null equals null, so animations without a trigger
    // share one timeline.
    for (const auto& timeline : children())
        if (timeline && timeline->trigger() == trigger)
            return timeline;
    return nullptr;
}

IAnimationTimelinePtr AnimationGroup::holderOf(const IAnimationPtr& animation, int* index) const
{
    for (const auto& timeline : children()) {
        const int at = timeline ? indexIn(*timeline, animation) : -1;
        if (at >= 0) {
            if (index)
                *index = at;
            return timeline;
        }
    }
    return nullptr;
}

IAnimationTimelinePtr AnimationGroup::getOrCreateTimeline(const TriggerPtr& trigger)
{
    if (auto found = findTimeline(trigger))
        return found;
    auto timeline = std::make_shared<AnimationTimeline>();
    // The trigger is set and the timeline is in the list before the announcement, so a listener
    // that looks it up by trigger finds it instead of making a second one.
    timeline->setTrigger(trigger);
    m_timelines->addItem(Variant::native(IAnimationTimelinePtr(timeline)));
    announce(AnimationEvent::ANIMATION_TIMELINE_CREATED, timeline);
    return timeline;
}

IAnimationTimelinePtr AnimationGroup::getTimeline(const TriggerPtr& trigger)
{
    return getOrCreateTimeline(trigger);
}

void AnimationGroup::addAnimation(const IAnimationPtr& animation)
{
    addAnimationAt(animation, -1);
}

void AnimationGroup::addAnimationAt(const IAnimationPtr& animation, int index)
{
    if (!animation)
        return;
    const TriggerPtr& trigger = animation->trigger();
    // A bad index is refused while the animation is still where it was.
    if (index >= 0) {
        auto target = findTimeline(trigger);
        std::size_t room = target ? lengthOf(*target) : 0;
        // The animation is taken out before it is put back, so it does not count as room. In a
        // timeline A, B, C, moving A allows indexes 0 to 2: 2 gives B, C, A, and 3 is refused.
        if (target && indexIn(*target, animation) >= 0)
            --room;
        if (static_cast<std::size_t>(index) > room)
            throw std::out_of_range("An animation cannot go at " + std::to_string(index) + " of " + std::to_string(room));
    }
    // Repeats for each timeline until the animation is gone, so one listed several times is not
    // left behind.
    for (const auto& timeline : children())
        while (timeline && indexIn(*timeline, animation) >= 0)
            timeline->removeAnimation(animation);
    auto timeline = getOrCreateTimeline(trigger);
    if (index < 0)
        timeline->addAnimation(animation);
    else
        timeline->addAnimationAt(animation, static_cast<std::size_t>(index));
    // Has to come after the insertion. A timeline whose sole animation is being moved within it is
    // empty for a moment, and cleaning up earlier would delete it and announce that.
    cleanup();
    announce(AnimationEvent::ANIMATION_CHANGE, timeline, animation);
}

void AnimationGroup::removeAnimation(const IAnimationPtr& animation)
{
    int index = -1;
    // The timeline that holds it, even when its trigger has changed since it was added.
    auto timeline = holderOf(animation, &index);
    if (!timeline)
        timeline = getOrCreateTimeline(animation ? animation->trigger() : nullptr);
    IAnimationPtr next;
    if (index >= 0) {
        timeline->removeAnimationAt(static_cast<std::size_t>(index));
        const auto remaining = timeline->children();
        // Picks the animation that moved up into the gap, or the new last one. Removing index 1 of
        // A, B, C gives C; removing index 2 gives min(2, 1) = 1, which is B.
        if (!remaining.empty())
            next = remaining[std::min<std::size_t>(static_cast<std::size_t>(index), remaining.size() - 1)];
    }
    cleanup();
    announce(AnimationEvent::ANIMATION_CHANGE, timeline, next);
}

void AnimationGroup::addTimeline(const IAnimationTimelinePtr& timeline)
{
    m_timelines->addItem(Variant::native(timeline));
}

void AnimationGroup::addTimelineAt(const IAnimationTimelinePtr& timeline, std::size_t index)
{
    // An index equal to the size is allowed and appends.
    if (index > m_timelines->source().size())
        throw std::out_of_range("A timeline cannot go at " + std::to_string(index));
    m_timelines->addItemAt(Variant::native(timeline), static_cast<int>(index));
}

void AnimationGroup::removeTimeline(const IAnimationTimelinePtr& timeline)
{
    const int index = m_timelines->getItemIndex(Variant::native(timeline));
    if (index >= 0)
        m_timelines->removeItemAt(index);
    announce(AnimationEvent::ANIMATION_TIMELINE_DELETED, timeline);
}

// Unlike removeTimeline(), this sends no "animationTimelineDeleted".
void AnimationGroup::removeTimelineAt(std::size_t index)
{
    if (index >= m_timelines->source().size())
        throw std::out_of_range("No timeline at " + std::to_string(index));
    m_timelines->removeItemAt(static_cast<int>(index));
}

void AnimationGroup::cleanup()
{
    // Goes through removeTimeline(), so each dropped timeline is announced, ahead of the
    // "animationChange" of the edit that emptied it.
    for (const auto& timeline : children())
        if (timeline && lengthOf(*timeline) == 0)
            removeTimeline(timeline);
}

}  // namespace applications::common::gui::controls::animation::data
