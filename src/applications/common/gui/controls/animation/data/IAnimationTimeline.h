#pragma once

#include "applications/common/gui/controls/animation/data/IAnimation.h"

#include <vector>

namespace applications::common::gui::controls::animation::data {

// A timeline of animations, the target of an action.
class IAnimationTimeline {
public:
    virtual ~IAnimationTimeline() = default;

    // The animations in order.
    virtual std::vector<IAnimationPtr> children() const = 0;
    // What starts the timeline.
    virtual const TriggerPtr& trigger() const = 0;
    virtual void setTrigger(TriggerPtr trigger) = 0;
};

}  // namespace applications::common::gui::controls::animation::data
