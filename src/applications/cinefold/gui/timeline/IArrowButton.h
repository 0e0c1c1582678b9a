#pragma once

namespace platform::display {
class DisplayObject;
class Stage;
}  // namespace platform::display

namespace applications::cinefold::gui {

// A trim handle as its animator sees it.
class IArrowButton {
public:
    virtual ~IArrowButton() = default;

    // The handle itself, on which its pointer events arrive.
    virtual platform::display::DisplayObject& display() = 0;
    virtual platform::display::Stage* stage() const = 0;
    virtual bool visible() const = 0;
    virtual bool showArrow() const = 0;
    virtual void setShowArrow(bool value) = 0;
    // While set, the handle does not fade.
    virtual bool preventAnimation() const = 0;
    virtual void setPreventAnimation(bool value) = 0;
};

}  // namespace applications::cinefold::gui
