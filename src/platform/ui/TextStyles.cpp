#include "platform/ui/TextStyles.h"

#include "platform/text/TextFormatAlign.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleManager.h"

#include <cmath>

namespace platform::ui {

namespace {

// Text sizes are written for 160 dpi and grow with the density class, as pictures do: a "fontSize" of 18
// is drawn at 36 at 320 dpi. Below 160 dpi they keep their size.
double textScale()
{
    const int dpi = StyleManager::instance().densityClass();
    return dpi > 160 ? dpi / 160.0 : 1.0;
}

}  // namespace

text::TextFormat TextStyles::format(const UIComponent& component)
{
    text::TextFormat f = text::TextFormat::defaults();
    const StyleValue family = component.getStyle("fontFamily");
    f.font = family.isSet() && !family.toText().empty() ? family.toText() : Label::DEFAULT_FONT_FAMILY;
    const double size = component.getStyle("fontSize").toNumber();
    f.size = (std::isnan(size) || size <= 0 ? Label::DEFAULT_FONT_SIZE : size) * textScale();
    f.color = component.getStyle("color").toColor(0x000000);
    f.bold = component.getStyle("fontWeight").toText() == "bold";
    f.italic = component.getStyle("fontStyle").toText() == "italic";
    f.underline = component.getStyle("textDecoration").toText() == "underline";
    const std::string align = component.getStyle("textAlign").toText();
    if (align == text::TextFormatAlign::CENTER || align == text::TextFormatAlign::RIGHT
        || align == text::TextFormatAlign::JUSTIFY)
        f.align = align;
    else if (align == "end")
        f.align = text::TextFormatAlign::RIGHT;
    else
        f.align = text::TextFormatAlign::LEFT;
    return f;
}

}  // namespace platform::ui
