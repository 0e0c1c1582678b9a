/*
 * Draws one list row and lays out its label. Setters store a value and invalidate what depends on
 * it; the drawing follows in updateDisplayList, which clears the surface, then calls
 * drawBackground and layoutContents in that order. Subclasses can replace either hook without
 * repeating the clearing.
 */
#include "platform/ui/ItemRenderer.h"

#include "platform/display/Graphics.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

ItemRenderer::ItemRenderer() = default;

ItemRenderer::~ItemRenderer() = default;

void ItemRenderer::setData(const core::Variant& value)
{
    m_data = value;
    invalidateProperties();
}

void ItemRenderer::setItemIndex(int value)
{
    if (value == m_itemIndex)
        return;
    m_itemIndex = value;
    invalidateDisplayList();
}

void ItemRenderer::setSelected(bool value)
{
    if (value == m_selected)
        return;
    m_selected = value;
    rendererStateChanged();
}

void ItemRenderer::setShowsCaret(bool value)
{
    if (value == m_showsCaret)
        return;
    m_showsCaret = value;
    invalidateDisplayList();
}

void ItemRenderer::setDragging(bool value)
{
    m_dragging = value;
}

void ItemRenderer::setLabel(const std::string& value)
{
    if (value == m_label)
        return;
    m_label = value;
    // The label part may not exist yet; createChildren then picks up the stored text.
    if (m_labelDisplay)
        m_labelDisplay->setText(value);
    invalidateSize();
    invalidateDisplayList();
}

void ItemRenderer::setDown(bool value)
{
    if (value == m_down)
        return;
    m_down = value;
    rendererStateChanged();
}

const std::string& ItemRenderer::rendererState() const
{
    // Pressed and selected are independent flags, so together they give four states.
    if (m_down)
        return m_selected ? DOWN_AND_SELECTED : DOWN;
    return m_selected ? SELECTED : NORMAL;
}

void ItemRenderer::rendererStateChanged()
{
    invalidateDisplayList();
}

void ItemRenderer::createChildren()
{
    UIComponent::createChildren();
    m_labelDisplay = std::make_shared<Label>();
    m_labelDisplay->setText(m_label);
    addChild(m_labelDisplay);
}

void ItemRenderer::measure()
{
    // A label of 60 by 16 gives a row of 70 by 26. The minimum width is the padding alone, 10, so
    // the text may be squeezed, but the minimum height is the full 26.
    double w = 2 * PADDING, h = 2 * PADDING;
    if (m_labelDisplay) {
        w += m_labelDisplay->preferredWidth();
        h += m_labelDisplay->preferredHeight();
    }
    setMeasuredWidth(w);
    setMeasuredHeight(h);
    setMeasuredMinWidth(2 * PADDING);
    setMeasuredMinHeight(h);
}

void ItemRenderer::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto& g = graphics();
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
    drawBackground(unscaledWidth, unscaledHeight);
    layoutContents(unscaledWidth, unscaledHeight);
}

void ItemRenderer::drawBackground(double unscaledWidth, double unscaledHeight)
{
    if (!m_down && !m_selected)
        return;
    // Pressed wins over selected, so a selected row changes colour while it is held down.
    const uint32_t color = m_down ? getStyle(DOWN_COLOR_STYLE).toColor(DEFAULT_DOWN_COLOR)
                                  : getStyle(SELECTION_COLOR_STYLE).toColor(DEFAULT_SELECTION_COLOR);
    auto& g = graphics();
    g.beginFill(color);
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
}

void ItemRenderer::layoutContents(double unscaledWidth, double unscaledHeight)
{
    if (!m_labelDisplay)
        return;
    const double w = std::max(0.0, unscaledWidth - 2 * PADDING);
    // The height is limited to the row's without taking off padding, so a low row still gives the
    // text all it has.
    const double h = std::min(m_labelDisplay->preferredHeight(), std::max(0.0, unscaledHeight));
    m_labelDisplay->setActualSize(w, h);
    // Rounded so that the text starts on a whole pixel: a 16 high label in a row of 40 sits at 12.
    m_labelDisplay->move(PADDING, std::round((unscaledHeight - h) / 2));
}

}  // namespace platform::ui
