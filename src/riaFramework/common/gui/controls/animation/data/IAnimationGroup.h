#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimationTimeline.h"
#include "riaFramework/common/gui/controls/animation/data/IChildrenProvider.h"
#include "platform/core/IEventDispatcher.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace applications::common::gui::controls::animation::data {

// The timelines of one slide, one per trigger.
class IAnimationGroup : public platform::core::IEventDispatcher, public IChildrenProvider {
public:
    ~IAnimationGroup() override = default;

    virtual void addAnimation(const IAnimationPtr& animation) = 0;
    // Into the timeline of its trigger at `index`, or at the end for a negative index.
    virtual void addAnimationAt(const IAnimationPtr& animation, int index) = 0;
    virtual void removeAnimation(const IAnimationPtr& animation) = 0;
    // The timeline of the trigger, made when there is none.
    virtual IAnimationTimelinePtr getTimeline(const TriggerPtr& trigger) = 0;
    virtual void addTimeline(const IAnimationTimelinePtr& timeline) = 0;
    virtual void addTimelineAt(const IAnimationTimelinePtr& timeline, std::size_t index) = 0;
    virtual void removeTimeline(const IAnimationTimelinePtr& timeline) = 0;
    virtual void removeTimelineAt(std::size_t index) = 0;
    // Removes every timeline that holds no animation.
    virtual void cleanup() = 0;
    virtual std::vector<IAnimationTimelinePtr> children() const = 0;
    virtual void setChildren(const std::vector<IAnimationTimelinePtr>& timelines) = 0;
    virtual const std::vector<TriggerPtr>& availableTriggers() const = 0;
    virtual void setAvailableTriggers(std::vector<TriggerPtr> triggers) = 0;
};

using IAnimationGroupPtr = std::shared_ptr<IAnimationGroup>;

}  // namespace applications::common::gui::controls::animation::data
