#include "gui/accessibility/FocusActivateEvent.h"

namespace gui::accessibility {

FocusActivateEvent::FocusActivateEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> FocusActivateEvent::clone() const
{
    auto copy = std::make_shared<FocusActivateEvent>(type(), bubbles(), cancelable());
    copy->focusComponent = focusComponent;
    copy->m_shouldShowAccessibilityMouse = m_shouldShowAccessibilityMouse;
    return copy;
}

}  // namespace gui::accessibility
