#include "platform/ui/ToolTipBorder.h"

#include "platform/ui/ToolTip.h"

#include <algorithm>

namespace platform::ui {

ToolTipBorder::ToolTipBorder()
{
    setMouseEnabled(false);
}

void ToolTipBorder::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto& g = graphics();
    g.clear();
    const auto* tip = dynamic_cast<const ToolTip*>(parent());
    const std::string style = tip ? tip->borderStyle() : ToolTip::TOOL_TIP;
    const bool error = tip && tip->isErrorTip();
    const UIComponent& styled = tip ? static_cast<const UIComponent&>(*tip) : *this;
    const uint32_t background = styled.getStyle("backgroundColor").toColor(error ? ERROR_COLOR : BACKGROUND_COLOR);
    const uint32_t border = styled.getStyle("borderColor").toColor(error ? ERROR_COLOR : BORDER_COLOR);

    constexpr double p = ToolTip::POINTER_SIZE;
    double x = 0, y = 0, w = unscaledWidth, h = unscaledHeight;
    if (style == ToolTip::ERROR_TIP_ABOVE)
        h -= p;
    else if (style == ToolTip::ERROR_TIP_BELOW)
        y = p, h -= p;
    else if (style == ToolTip::ERROR_TIP_RIGHT)
        x = p, w -= p;
    w = std::max(0.0, w);
    h = std::max(0.0, h);

    g.lineStyle(1, border);
    g.beginFill(background);
    g.drawRoundRect(x + 0.5, y + 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1), 2 * CORNER_RADIUS);
    g.endFill();
    if (!error)
        return;
    // The pointer, in the box's colour, over the border where it leaves the box.
    g.lineStyle();
    g.beginFill(background);
    const double o = POINTER_OFFSET;
    if (style == ToolTip::ERROR_TIP_ABOVE) {
        g.moveTo(o, h - 1);
        g.lineTo(o + 2 * p, h - 1);
        g.lineTo(o + p, h + p);
    } else if (style == ToolTip::ERROR_TIP_BELOW) {
        g.moveTo(o, p + 1);
        g.lineTo(o + 2 * p, p + 1);
        g.lineTo(o + p, 0);
    } else {
        g.moveTo(p + 1, o);
        g.lineTo(p + 1, o + 2 * p);
        g.lineTo(0, o + p);
    }
    g.endFill();
}

}  // namespace platform::ui
