/*
 * Lets code that holds a timeline's children read and replace each animation's trigger without
 * knowing the concrete animation class.
 */
#pragma once

#include "applications/common/gui/controls/animation/data/Trigger.h"

namespace applications::common::gui::controls::animation::data {

// One animation of a timeline.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    virtual const TriggerPtr& trigger() const = 0;
    virtual void setTrigger(TriggerPtr trigger) = 0;
};

using IAnimationPtr = std::shared_ptr<IAnimation>;

}  // namespace applications::common::gui::controls::animation::data
