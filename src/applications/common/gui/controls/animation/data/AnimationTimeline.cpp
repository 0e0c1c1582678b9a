/*
 * Keeps a timeline's animations as variants in one shared observable list and converts to and from
 * typed pointers at the edges, so edits made through childrenList() show up in the next children()
 * call.
 */
#include "applications/common/gui/controls/animation/data/AnimationTimeline.h"

#include "platform/runtime/UID.h"

namespace applications::common::gui::controls::animation::data {

using platform::core::Variant;

AnimationTimeline::AnimationTimeline()
    : uid(platform::runtime::UID::create())
    , m_children(std::make_shared<platform::core::ObservableList>())
{
}

std::vector<IAnimationPtr> AnimationTimeline::children() const
{
    // A fresh vector each call: changing it leaves the timeline alone. Items that are not
    // animations are skipped, so indexes can differ from the list's.
    std::vector<IAnimationPtr> animations;
    for (const Variant& item : m_children->source())
        if (auto animation = item.asNative<IAnimation>())
            animations.push_back(std::move(animation));
    return animations;
}

void AnimationTimeline::setChildren(const std::vector<IAnimationPtr>& animations)
{
    std::vector<Variant> items;
    items.reserve(animations.size());
    for (const auto& animation : animations)
        items.push_back(Variant::native(animation));
    m_children->setSource(std::move(items));
}

void AnimationTimeline::addAnimation(IAnimationPtr animation)
{
    m_children->addItem(Variant::native(std::move(animation)));
}

}  // namespace applications::common::gui::controls::animation::data
