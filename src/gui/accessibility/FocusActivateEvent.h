#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::ui {
class IFocusManagerComponent;
}

namespace gui::accessibility {

// A focusable component activated from the keyboard.
class FocusActivateEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("gui.accessibility::FocusActivateEvent", platform::core::Event)
public:
    static inline const std::string KEY_PRESS_ACTIVATE = "keyPressActivate";

    explicit FocusActivateEvent(std::string type, bool bubbles = false, bool cancelable = false);

    // The component that is activated.
    std::shared_ptr<platform::ui::IFocusManagerComponent> focusComponent;

    bool shouldShowAccessibilityMouse() const { return m_shouldShowAccessibilityMouse; }
    void setShouldShowAccessibilityMouse(bool value) { m_shouldShowAccessibilityMouse = value; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    bool m_shouldShowAccessibilityMouse = false;
};

}  // namespace gui::accessibility
