#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimation.h"
#include "riaFramework/common/gui/controls/animation/data/IChildrenProvider.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::animation::data {

// The ordered animations that one trigger starts; the target of an action. An index outside the list is
// refused with std::out_of_range and leaves the list as it was.
class IAnimationTimeline : public IChildrenProvider {
public:
    ~IAnimationTimeline() override = default;

    // The animations in order.
    virtual std::vector<IAnimationPtr> children() const = 0;
    virtual void setChildren(const std::vector<IAnimationPtr>& animations) = 0;
    virtual void addAnimation(IAnimationPtr animation) = 0;
    // 0 .. length.
    virtual void addAnimationAt(IAnimationPtr animation, std::size_t index) = 0;
    // Its first occurrence; nothing when the timeline does not hold it.
    virtual void removeAnimation(const IAnimationPtr& animation) = 0;
    virtual void removeAnimationAt(std::size_t index) = 0;
    virtual const std::string& uid() const = 0;
    virtual void setUid(std::string value) = 0;
    // What starts the timeline.
    virtual const TriggerPtr& trigger() const = 0;
    virtual void setTrigger(TriggerPtr trigger) = 0;
};

using IAnimationTimelinePtr = std::shared_ptr<IAnimationTimeline>;

}  // namespace applications::common::gui::controls::animation::data
