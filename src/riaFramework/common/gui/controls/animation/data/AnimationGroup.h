#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimationGroup.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ObservableList.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::animation::data {

// The timelines of one slide. On its own it makes at most one timeline per trigger, comparing triggers
// by identity, and it drops the timelines its edits leave empty. It announces "animationTimelineCreated",
// "animationTimelineDeleted" and "animationChange" (AnimationEvent).
class AnimationGroup : public platform::core::EventDispatcher, public IAnimationGroup {
    PLATFORM_CLASS_NAME("applications.common.gui.controls.animation.data::AnimationGroup", platform::core::EventDispatcher)
public:
    static inline const std::string UPDATE_TRIGGERS = "updateTriggers";

    AnimationGroup();

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

    void addAnimation(const IAnimationPtr& animation) override;
    // Takes the animation out of every timeline of the group, then puts it at `index` of its trigger's
    // timeline, counted without it. An index beyond that timeline is refused (std::out_of_range) before
    // anything changes.
    void addAnimationAt(const IAnimationPtr& animation, int index) override;
    // Takes the animation out of the timeline that holds it (the one of its trigger when none does) and
    // announces the animation now at its place, or none.
    void removeAnimation(const IAnimationPtr& animation) override;
    IAnimationTimelinePtr getTimeline(const TriggerPtr& trigger) override;
    // As they are: no event, no check for another timeline of the same trigger.
    void addTimeline(const IAnimationTimelinePtr& timeline) override;
    void addTimelineAt(const IAnimationTimelinePtr& timeline, std::size_t index) override;
    // Announces "animationTimelineDeleted" whether the group held it or not.
    void removeTimeline(const IAnimationTimelinePtr& timeline) override;
    void removeTimelineAt(std::size_t index) override;
    void cleanup() override;

    platform::core::ObservableList& childrenList() override { return *m_timelines; }
    std::vector<IAnimationTimelinePtr> children() const override;
    void setChildren(const std::vector<IAnimationTimelinePtr>& timelines) override;
    const std::vector<TriggerPtr>& availableTriggers() const override { return m_availableTriggers; }
    // Announces "updateTriggers".
    void setAvailableTriggers(std::vector<TriggerPtr> triggers) override;

protected:
    // The first timeline of the trigger in group order; a new one, appended and announced, when none.
    virtual IAnimationTimelinePtr getOrCreateTimeline(const TriggerPtr& trigger);
    // The first timeline of the trigger in group order, or none.
    IAnimationTimelinePtr findTimeline(const TriggerPtr& trigger) const;

private:
    // The first timeline that holds the animation, and its place there.
    IAnimationTimelinePtr holderOf(const IAnimationPtr& animation, int* index = nullptr) const;
    void announce(const std::string& type, const IAnimationTimelinePtr& timeline, const IAnimationPtr& animation = nullptr);

    std::vector<TriggerPtr> m_availableTriggers;
    std::shared_ptr<platform::core::ObservableList> m_timelines;
};

}  // namespace applications::common::gui::controls::animation::data
