/*
 * Carries the two clips of a selection change through construction and cloning. A clone points to
 * the same clip objects; the clips themselves are not copied.
 */
#include "applications/cinefold/events/SelectionEvent.h"

namespace applications::cinefold::events {

// Inside the parentheses oldClip and newClip mean the parameters, outside them the members of the
// same name.
SelectionEvent::SelectionEvent(std::string type, kernel::content::MediaClipPtr oldClip,
    kernel::content::MediaClipPtr newClip, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), oldClip(std::move(oldClip)), newClip(std::move(newClip))
{
}

std::shared_ptr<platform::core::Event> SelectionEvent::clone() const
{
    return std::make_shared<SelectionEvent>(type(), oldClip, newClip, bubbles(), cancelable());
}

}  // namespace applications::cinefold::events
