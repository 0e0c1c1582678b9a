/*
 * Gives the plain trim handle its looks and its hover behaviour. The animator is made with the
 * handle and listens from then on, while colour and blinking are read from the styles when the
 * children are created. Pictures are drawn as vector shapes.
 */
#include "applications/cinefold/gui/timeline/SimpleArrowButton.h"

#include "applications/cinefold/gui/timeline/ArrowButtonAnimator.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace applications::cinefold::gui {

// The animator comes after the base classes are built, so it can already call display() on this
// object.
SimpleArrowButton::SimpleArrowButton(std::string orientation)
    : ArrowButton(std::move(orientation)), m_animator(std::make_unique<ArrowButtonAnimator>(*this))
{
    setAlpha(0);
}

// Defined here because destroying the unique_ptr needs the complete animator type, which the
// header only declares.
SimpleArrowButton::~SimpleArrowButton() = default;

void SimpleArrowButton::setBackgroundColor(uint32_t)
{
    foundation::utils::logging::CustomLogger::getInstance(this).warn(BACKGROUND_COLOR_REFUSED);
}

void SimpleArrowButton::createChildren()
{
    ArrowButton::createChildren();
    const auto color = getStyle("backgroundColor");
    // The field is written directly, since the setter refuses every colour. An unset style leaves
    // the default.
    if (color.isSet())
        m_backgroundColor = color.toColor(m_backgroundColor);
    const auto flash = getStyle("flashOnSelection");
    if (flash.isSet())
        m_flashOnSelection = flash.toBoolean();
}

void SimpleArrowButton::drawBackground(double width, double height)
{
    auto& g = graphics();
    // Without the clear, each redraw would lay another translucent coat on top: 0.8 opacity would
    // become 0.96 after the second.
    g.clear();
    g.beginFill(m_backgroundColor, BACKGROUND_ALPHA);
    g.drawRect(0, 0, width, height);
    g.endFill();
}

std::shared_ptr<platform::display::DisplayObject> SimpleArrowButton::rightDefaultArrow()
{
    // A white chevron, 8 x 14.
    auto picture = std::make_shared<platform::display::Shape>();
    auto& g = picture->graphics();
    g.beginFill(0xFFFFFF, 1);
    g.moveTo(0, 0);
    g.lineTo(8, 7);
    g.lineTo(0, 14);
    g.lineTo(0, 0);
    g.endFill();
    return picture;
}

std::shared_ptr<platform::display::DisplayObject> SimpleArrowButton::rightDefaultLineArrow()
{
    // The chevron against a bar: the trim stops here. 11 x 14.
    auto picture = std::make_shared<platform::display::Shape>();
    auto& g = picture->graphics();
    g.beginFill(0xFFFFFF, 1);
    g.moveTo(0, 0);
    g.lineTo(7, 7);
    g.lineTo(0, 14);
    g.lineTo(0, 0);
    g.endFill();
    g.beginFill(0xFFFFFF, 1);
    // The chevron ends at x = 7, one pixel stays free, and the bar fills 8 to 11.
    g.drawRect(8, 0, 3, 14);
    g.endFill();
    return picture;
}

}  // namespace applications::cinefold::gui
