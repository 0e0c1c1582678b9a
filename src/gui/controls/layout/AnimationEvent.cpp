#include "gui/controls/layout/AnimationEvent.h"

namespace gui::controls::layout {

AnimationEvent::AnimationEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> AnimationEvent::clone() const
{
    return std::make_shared<AnimationEvent>(type(), bubbles(), cancelable());
}

}  // namespace gui::controls::layout
