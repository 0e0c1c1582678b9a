#include "platform/ui/HSliderDataTip.h"

#include "platform/display/Graphics.h"
#include "platform/ui/Label.h"

#include <cmath>

namespace platform::ui {

HSliderDataTip::HSliderDataTip() : m_label(std::make_shared<Label>())
{
    m_label->setStyle("color", 0xFFFFFF);
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(m_label);
}

HSliderDataTip::~HSliderDataTip() = default;

void HSliderDataTip::setData(const core::Variant& value)
{
    m_data = value;
    m_label->setText(value.isString() ? value.asString() : value.isNullOrUndefined() ? std::string() : value.toString());
    invalidateSize();
    invalidateDisplayList();
}

void HSliderDataTip::measure()
{
    setMeasuredWidth(m_label->preferredWidth() + 2 * PADDING);
    setMeasuredHeight(m_label->preferredHeight() + 2 * PADDING);
}

void HSliderDataTip::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto& g = graphics();
    g.clear();
    g.beginFill(BACKGROUND_COLOR, 0.9);
    g.drawRoundRect(0, 0, unscaledWidth, unscaledHeight, 8, 8);
    g.endFill();
    m_label->setActualSize(m_label->preferredWidth(), m_label->preferredHeight());
    m_label->move(std::round((unscaledWidth - m_label->width()) / 2), std::round((unscaledHeight - m_label->height()) / 2));
}

}  // namespace platform::ui
