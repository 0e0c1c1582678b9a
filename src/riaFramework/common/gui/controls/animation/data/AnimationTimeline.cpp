/*
 * Keeps a timeline's animations in one observable list that lives as long as the timeline. Adding
 * and removing go straight to that list, so observers of single insertions listen to
 * childrenList(), while setChildren(), setUid() and setTrigger() also dispatch a property change
 * from the timeline itself, and only when the value differs.
 */
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/runtime/UID.h"

#include <stdexcept>

namespace applications::common::gui::controls::animation::data {

using platform::core::PropertyChangeEvent;
using platform::core::Variant;

AnimationTimeline::AnimationTimeline()
    : m_uid(platform::runtime::UID::create())
    , m_children(std::make_shared<platform::core::ObservableList>())
{
}

std::vector<IAnimationPtr> AnimationTimeline::children() const
{
    return itemsOf<IAnimation>(*m_children);
}

void AnimationTimeline::setChildren(const std::vector<IAnimationPtr>& animations)
{
    // The event carries empty old and new values, so a listener has to read children() to learn
    // the new order.
    if (replaceItems(*m_children, animations))
        dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "children", Variant(), Variant()));
}

std::size_t AnimationTimeline::length() const
{
    // Counts the raw items, and indexes refer to them too. children() skips an item that holds no
    // IAnimation, so the two agree only while every item holds one.
    return m_children->source().size();
}

int AnimationTimeline::indexOf(const IAnimationPtr& animation) const
{
    return animation ? m_children->getItemIndex(Variant::native(animation)) : -1;
}

void AnimationTimeline::addAnimation(IAnimationPtr animation)
{
    m_children->addItem(Variant::native(std::move(animation)));
}

void AnimationTimeline::addAnimationAt(IAnimationPtr animation, std::size_t index)
{
    // An index equal to the length appends: with three animations 0 to 3 pass and 4 throws. The
    // test comes before the cast to int and before any change.
    if (index > length())
        throw std::out_of_range("An animation cannot go at " + std::to_string(index) + " of "
            + std::to_string(length()));
    m_children->addItemAt(Variant::native(std::move(animation)), static_cast<int>(index));
}

void AnimationTimeline::removeAnimation(const IAnimationPtr& animation)
{
    const int index = indexOf(animation);
    if (index >= 0)
        m_children->removeItemAt(index);
}

void AnimationTimeline::removeAnimationAt(std::size_t index)
{
    if (index >= length())
        throw std::out_of_range("No animation at " + std::to_string(index) + " of " + std::to_string(length()));
    m_children->removeItemAt(static_cast<int>(index));
}

void AnimationTimeline::setUid(std::string value)
{
    if (value == m_uid)
        return;
    // The old value is copied before the member is overwritten, and the event goes out last, so
    // listeners already read the new uid.
    Variant old(m_uid);
    m_uid = std::move(value);
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "uid", std::move(old), Variant(m_uid)));
}

void AnimationTimeline::setTrigger(TriggerPtr trigger)
{
    // Compares pointers: a different trigger object with the same target and type still counts as
    // a change.
    if (trigger == m_trigger)
        return;
    Variant old = Variant::native(m_trigger);
    m_trigger = std::move(trigger);
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "trigger", std::move(old), Variant::native(m_trigger)));
}

}  // namespace applications::common::gui::controls::animation::data
