#pragma once

#include "applications/common/gui/controls/animation/data/IAnimationTimeline.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ObservableList.h"

#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::animation::data {

// The animations of a timeline in order, and the trigger that starts it.
class AnimationTimeline : public platform::core::EventDispatcher, public IAnimationTimeline {
    PLATFORM_CLASS_NAME(
        "applications.common.gui.controls.animation.data::AnimationTimeline", platform::core::EventDispatcher)
public:
    AnimationTimeline();

    std::vector<IAnimationPtr> children() const override;
    // The observable list behind children; its items hold std::shared_ptr<IAnimation>.
    platform::core::ObservableList& childrenList() { return *m_children; }
    void setChildren(const std::vector<IAnimationPtr>& animations);
    // Appends at the end.
    void addAnimation(IAnimationPtr animation);

    const TriggerPtr& trigger() const override { return m_trigger; }
    void setTrigger(TriggerPtr trigger) override { m_trigger = std::move(trigger); }

    std::string uid;

private:
    std::shared_ptr<platform::core::ObservableList> m_children;
    TriggerPtr m_trigger;
};

using AnimationTimelinePtr = std::shared_ptr<AnimationTimeline>;

}  // namespace applications::common::gui::controls::animation::data
