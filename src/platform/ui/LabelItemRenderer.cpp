#include "platform/ui/LabelItemRenderer.h"

#include "platform/ui/StyleableTextField.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

LabelItemRenderer::LabelItemRenderer() = default;

LabelItemRenderer::~LabelItemRenderer() = default;

double LabelItemRenderer::padding(const std::string& style) const
{
    const double value = getStyle(style).toNumber();
    return std::isnan(value) ? PADDING : value;
}

void LabelItemRenderer::setLabel(const std::string& value)
{
    ItemRenderer::setLabel(value);
    if (m_labelDisplay)
        m_labelDisplay->setText(value);
}

void LabelItemRenderer::createChildren()
{
    // The styleable field takes the place of the base's label.
    UIComponent::createChildren();
    m_labelDisplay = std::make_shared<StyleableTextField>();
    m_labelDisplay->setMouseEnabled(false);
    m_labelDisplay->setText(label());
    addChild(m_labelDisplay);
}

void LabelItemRenderer::measure()
{
    const double horizontal = padding("paddingLeft") + padding("paddingRight");
    const double vertical = padding("paddingTop") + padding("paddingBottom");
    double w = horizontal, h = vertical;
    if (m_labelDisplay) {
        w += m_labelDisplay->preferredWidth();
        h += m_labelDisplay->preferredHeight();
    }
    setMeasuredWidth(w);
    setMeasuredHeight(h);
    setMeasuredMinWidth(horizontal);
    setMeasuredMinHeight(h);
}

void LabelItemRenderer::layoutContents(double unscaledWidth, double unscaledHeight)
{
    if (!m_labelDisplay)
        return;
    const double left = padding("paddingLeft");
    const double top = padding("paddingTop");
    const double bottom = padding("paddingBottom");
    const double w = std::max(0.0, unscaledWidth - left - padding("paddingRight"));
    const double inner = std::max(0.0, unscaledHeight - top - bottom);
    const double h = std::min(m_labelDisplay->getExplicitOrMeasuredHeight(), inner);
    m_labelDisplay->setActualSize(w, h);
    m_labelDisplay->move(left, top + std::round((inner - h) / 2));
}

}  // namespace platform::ui
