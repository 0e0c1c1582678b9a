/*
 * Builds selection events and copies them.
 */
#include "riaFramework/events/SelectionEvent.h"

namespace riaFramework::events {

SelectionEvent::SelectionEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> SelectionEvent::clone() const
{
    auto copy = std::make_shared<SelectionEvent>(type(), bubbles(), cancelable());
    // The copied lists point to the same views, and an absent list stays absent instead of turning
    // into an empty one.
    copy->oldSelection = oldSelection;
    copy->newSelection = newSelection;
    copy->transformTool = transformTool;
    return copy;
}

}  // namespace riaFramework::events
