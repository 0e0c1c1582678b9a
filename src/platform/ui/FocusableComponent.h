#pragma once

#include "platform/ui/IFocusManagerComponent.h"
#include "platform/ui/UIComponent.h"

namespace platform::ui {

// A component that takes the keyboard focus: by Tab (tab-enabled from the start), by a press while
// mouse focus is on, and from code. Its focus frame is the focus manager's indicator around its
// bounds, grown by the frame thickness on every side, in its own focus styles.
class FocusableComponent : public UIComponent, public IFocusManagerComponent {
    PLATFORM_CLASS_NAME("platform.ui::FocusableComponent", UIComponent)
public:
    explicit FocusableComponent(bool mouseFocusEnabled = true);

    bool focusEnabled() const override { return m_focusEnabled; }
    void setFocusEnabled(bool value) override { m_focusEnabled = value; }
    bool hasFocusableChildren() const override { return m_hasFocusableChildren; }
    void setHasFocusableChildren(bool value) override { m_hasFocusableChildren = value; }
    // Also the display object's tab-enabled flag, so that the stage's own order agrees.
    bool tabFocusEnabled() const override { return m_tabFocusEnabled; }
    void setTabFocusEnabled(bool value) override;
    bool mouseFocusEnabled() const override { return m_mouseFocusEnabled; }
    void setMouseFocusEnabled(bool value) { m_mouseFocusEnabled = value; }

    // At once while the component is on a stage and no deferred calls run; otherwise through the
    // pending-focus slot on the next deferred-call pass.
    void setFocus() override;
    // Needs a focus manager above the component; does nothing without one. Clearing leaves a frame
    // that another component owns alone.
    void drawFocus(bool isFocused) override;

protected:
    // Places the frame; the base puts it round the component's size.
    virtual void adjustFocusRect();

private:
    bool m_focusEnabled = true;
    bool m_hasFocusableChildren = false;
    bool m_tabFocusEnabled = true;
    bool m_mouseFocusEnabled;
};

}  // namespace platform::ui
