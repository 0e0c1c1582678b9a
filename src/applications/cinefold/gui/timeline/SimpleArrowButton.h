#pragma once

#include "applications/cinefold/gui/timeline/ArrowButton.h"
#include "applications/cinefold/gui/timeline/IArrowButtonAnimatorTarget.h"

#include <memory>
#include <string>

namespace applications::cinefold::gui {

class ArrowButtonAnimator;

// The trim handle of the editor's clip renderer: a translucent background in its own colour, its own arrow
// and limit pictures, a fade on hover and, with the style "flashOnSelection", a blink while pressed. It is
// invisible (alpha 0) until it first fades in.
class SimpleArrowButton : public ArrowButton, public IArrowButtonAnimatorTarget {
    PLATFORM_CLASS_NAME("applications.cinefold.gui::SimpleArrowButton", ArrowButton)
public:
    static inline const std::string BACKGROUND_COLOR_REFUSED = "Cannot override default background color";
    static constexpr double BACKGROUND_ALPHA = 0.8;

    explicit SimpleArrowButton(std::string orientation);
    ~SimpleArrowButton() override;

    platform::display::DisplayObject& display() override { return *this; }
    platform::display::Stage* stage() const override { return ArrowButton::stage(); }
    bool visible() const override { return ArrowButton::visible(); }
    bool showArrow() const override { return ArrowButton::showArrow(); }
    void setShowArrow(bool value) override { ArrowButton::setShowArrow(value); }
    bool preventAnimation() const override { return ArrowButton::preventAnimation(); }
    void setPreventAnimation(bool value) override { ArrowButton::setPreventAnimation(value); }
    bool flashOnSelection() const override { return m_flashOnSelection; }
    // Refused: the handle keeps the colour of its style and logs a warning.
    void setBackgroundColor(uint32_t value) override;

    ArrowButtonAnimator& animator() const { return *m_animator; }

    // The embedded pictures, pointing right.
    static std::shared_ptr<platform::display::DisplayObject> rightDefaultArrow();
    static std::shared_ptr<platform::display::DisplayObject> rightDefaultLineArrow();

protected:
    std::shared_ptr<platform::display::DisplayObject> createArrow() override { return rightDefaultArrow(); }
    std::shared_ptr<platform::display::DisplayObject> createLimitArrow() override { return rightDefaultLineArrow(); }
    void drawBackground(double width, double height) override;
    void createChildren() override;

private:
    bool m_flashOnSelection = false;
    std::unique_ptr<ArrowButtonAnimator> m_animator;
};

using SimpleArrowButtonPtr = std::shared_ptr<SimpleArrowButton>;

}  // namespace applications::cinefold::gui
