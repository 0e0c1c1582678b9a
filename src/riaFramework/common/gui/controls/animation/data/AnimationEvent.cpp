/*
 * Carries a timeline, an animation and a trigger along with an event type, and copies itself with
 * the same contents.
 */
#include "riaFramework/common/gui/controls/animation/data/AnimationEvent.h"

namespace applications::common::gui::controls::animation::data {

AnimationEvent::AnimationEvent(
    std::string type, IAnimationTimelinePtr timeline, IAnimationPtr animation, TriggerPtr trigger)
    : Event(std::move(type))
    , m_animation(std::move(animation))
    , m_timeline(std::move(timeline))
    , m_trigger(std::move(trigger))
{
}

// Copies the current members, so values changed through the setters are kept; the copy shares the
// objects they point to.
std::shared_ptr<platform::core::Event> AnimationEvent::clone() const
{
    return std::make_shared<AnimationEvent>(type(), m_timeline, m_animation, m_trigger);
}

}  // namespace applications::common::gui::controls::animation::data
