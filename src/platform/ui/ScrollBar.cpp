#include "platform/ui/ScrollBar.h"

#include <algorithm>

namespace platform::ui {

ScrollBar::ScrollBar(bool vertical) : m_vertical(vertical) {}

void ScrollBar::setRange(double maximum, double pageSize, double value)
{
    maximum = std::max(0.0, maximum);
    value = std::clamp(value, 0.0, maximum);
    if (maximum == m_maximum && pageSize == m_pageSize && value == m_value)
        return;
    m_maximum = maximum;
    m_pageSize = pageSize;
    m_value = value;
    invalidateDisplayList();
}

void ScrollBar::measure()
{
    setMeasuredWidth(m_vertical ? THICKNESS : 0);
    setMeasuredHeight(m_vertical ? 0 : THICKNESS);
    setMeasuredMinWidth(measuredWidth());
    setMeasuredMinHeight(measuredHeight());
}

void ScrollBar::updateDisplayList(double w, double h)
{
    auto& g = graphics();
    g.clear();
    g.beginFill(TRACK_COLOR);
    g.drawRect(0, 0, w, h);
    g.endFill();
    const double length = m_vertical ? h : w;
    const double total = m_maximum + m_pageSize;
    if (total <= 0 || length <= 0)
        return;
    const double thumb = std::max(std::min(length, THICKNESS), length * m_pageSize / total);
    const double offset = m_maximum > 0 ? (length - thumb) * m_value / m_maximum : 0;
    g.beginFill(THUMB_COLOR);
    if (m_vertical)
        g.drawRect(0, offset, w, thumb);
    else
        g.drawRect(offset, 0, thumb, h);
    g.endFill();
}

}  // namespace platform::ui
