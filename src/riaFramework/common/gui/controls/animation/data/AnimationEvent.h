/*
 * Defines the event that reports changes to animations and timelines, together with the type names
 * listeners register under. The sender fills in the objects that matter for the type and leaves
 * the others null, so a listener should check before using them.
 */
#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimation.h"
#include "riaFramework/common/gui/controls/animation/data/IAnimationTimeline.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace applications::common::gui::controls::animation::data {

// A change of a group's timelines, or the end of a player's run. Neither bubbles nor can be cancelled.
class AnimationEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.common.gui.controls.animation.data::AnimationEvent", platform::core::Event)
public:
    // The same text as IAnimationManager::ANIMATION_FINISHED. The two must stay equal, or
    // listeners registered under one name would miss events sent under the other.
    static inline const std::string ANIMATIONS_FINISHED = "animationFinished";
    // After AnimationGroup removes an animation, animation() is the one that moved into its place,
    // or null when there is none.
    static inline const std::string ANIMATION_CHANGE = "animationChange";
    static inline const std::string ANIMATION_TIMELINE_CREATED = "animationTimelineCreated";
    static inline const std::string ANIMATION_TIMELINE_DELETED = "animationTimelineDeleted";
    static inline const std::string ANIMATION_SELECTED = "animationSelected";
    static inline const std::string ANIMATION_DELETED = "animationDeleted";
    static inline const std::string ANIMATION_TRIGGER_CHANGED = "animationTriggerChanged";
    static inline const std::string ANIMATION_TRIGGER_ROLL_OVER = "animationTriggerRollOver";
    static inline const std::string ANIMATION_TRIGGER_ROLL_OUT = "animationTriggerRollOut";

    explicit AnimationEvent(std::string type, IAnimationTimelinePtr timeline = nullptr, IAnimationPtr animation = nullptr,
        TriggerPtr trigger = nullptr);

    std::shared_ptr<platform::core::Event> clone() const override;

    const IAnimationPtr& animation() const { return m_animation; }
    void setAnimation(IAnimationPtr value) { m_animation = std::move(value); }
    const IAnimationTimelinePtr& timeline() const { return m_timeline; }
    void setTimeline(IAnimationTimelinePtr value) { m_timeline = std::move(value); }
    const TriggerPtr& trigger() const { return m_trigger; }
    void setTrigger(TriggerPtr value) { m_trigger = std::move(value); }

private:
    // Shared ownership keeps a timeline usable by listeners even when the group has already
    // dropped it, as with "animationTimelineDeleted".
    IAnimationPtr m_animation;
    IAnimationTimelinePtr m_timeline;
    TriggerPtr m_trigger;
};

}  // namespace applications::common::gui::controls::animation::data
