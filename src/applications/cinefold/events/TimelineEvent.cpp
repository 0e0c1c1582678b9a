/*
 * Builds a timeline event from its type and two switches, leaving the public clip list and track
 * for the raiser to fill in.
 */
#include "applications/cinefold/events/TimelineEvent.h"

namespace applications::cinefold::events {

TimelineEvent::TimelineEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> TimelineEvent::clone() const
{
    return std::make_shared<TimelineEvent>(type(), bubbles(), cancelable());
}

}  // namespace applications::cinefold::events
