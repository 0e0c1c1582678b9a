#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimationTimeline.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ObservableList.h"

#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::animation::data {

// The animations of a timeline in order, and the trigger that starts it. It does not check that its
// animations carry its trigger: the group keeps the two in step. Setting uid, children or trigger to
// another value announces "propertyChange".
class AnimationTimeline : public platform::core::EventDispatcher, public IAnimationTimeline {
    PLATFORM_CLASS_NAME(
        "applications.common.gui.controls.animation.data::AnimationTimeline", platform::core::EventDispatcher)
public:
    AnimationTimeline();

    std::vector<IAnimationPtr> children() const override;
    // The observable list behind children; its items hold std::shared_ptr<IAnimation>.
    platform::core::ObservableList& childrenList() override { return *m_children; }
    void setChildren(const std::vector<IAnimationPtr>& animations) override;
    void addAnimation(IAnimationPtr animation) override;
    void addAnimationAt(IAnimationPtr animation, std::size_t index) override;
    void removeAnimation(const IAnimationPtr& animation) override;
    void removeAnimationAt(std::size_t index) override;
    // The place of the animation, or -1.
    int indexOf(const IAnimationPtr& animation) const;
    std::size_t length() const;

    const std::string& uid() const override { return m_uid; }
    void setUid(std::string value) override;
    const TriggerPtr& trigger() const override { return m_trigger; }
    void setTrigger(TriggerPtr trigger) override;

private:
    std::string m_uid;
    std::shared_ptr<platform::core::ObservableList> m_children;
    TriggerPtr m_trigger;
};

using AnimationTimelinePtr = std::shared_ptr<AnimationTimeline>;

}  // namespace applications::common::gui::controls::animation::data
