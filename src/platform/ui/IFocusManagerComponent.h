#pragma once

namespace platform::ui {

// What the focus manager asks of a component that takes the keyboard focus. The tab index is the
// display object's own (InteractiveObject::tabIndex).
class IFocusManagerComponent {
public:
    virtual ~IFocusManagerComponent() = default;

    // Whether the component can take the focus at all.
    virtual bool focusEnabled() const = 0;
    virtual void setFocusEnabled(bool value) = 0;
    // Whether the Tab key visits components inside this one.
    virtual bool hasFocusableChildren() const = 0;
    virtual void setHasFocusableChildren(bool value) = 0;
    // Whether the Tab key visits this component.
    virtual bool tabFocusEnabled() const = 0;
    virtual void setTabFocusEnabled(bool value) = 0;
    // Whether a pointer press on the component gives it the focus.
    virtual bool mouseFocusEnabled() const = 0;

    // Takes the keyboard focus.
    virtual void setFocus() = 0;
    // Draws (true) or clears (false) the focus frame.
    virtual void drawFocus(bool isFocused) = 0;
};

}  // namespace platform::ui
