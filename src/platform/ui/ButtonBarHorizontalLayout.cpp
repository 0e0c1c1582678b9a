#include "platform/ui/ButtonBarHorizontalLayout.h"

#include "platform/ui/Group.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void ButtonBarHorizontalLayout::setGap(double value)
{
    if (value == m_gap)
        return;
    m_gap = value;
    invalidateTargetSizeAndDisplayList();
}

void ButtonBarHorizontalLayout::measure()
{
    auto* target = this->target();
    if (!target)
        return;
    const auto elements = target->layoutElements();
    double width = 0, height = 0, minWidth = 0, minHeight = 0;
    for (auto* e : elements) {
        width += e->preferredWidth();
        minWidth += e->minBoundsWidth();
        height = std::max(height, e->preferredHeight());
        minHeight = std::max(minHeight, e->minBoundsHeight());
    }
    const double gaps = elements.empty() ? 0 : m_gap * static_cast<double>(elements.size() - 1);
    target->setMeasuredWidth(width + gaps);
    target->setMeasuredHeight(height);
    target->setMeasuredMinWidth(minWidth + gaps);
    target->setMeasuredMinHeight(minHeight);
}

void ButtonBarHorizontalLayout::updateDisplayList(double width, double height)
{
    auto* target = this->target();
    if (!target)
        return;
    const auto elements = target->layoutElements();
    if (elements.empty()) {
        target->setContentSize(0, 0);
        return;
    }
    const double count = static_cast<double>(elements.size());
    const double gaps = m_gap * (count - 1);
    double preferred = 0;
    for (auto* e : elements)
        preferred += e->preferredWidth();
    const bool natural = std::abs(preferred + gaps - width) < 0.5;
    const double space = std::max(0.0, width - gaps);
    const double share = std::floor(space / count);
    double remainder = space - share * count;
    double x = 0;
    for (auto* e : elements) {
        double w = e->preferredWidth();
        if (!natural) {
            w = share;
            if (remainder >= 1) {
                w += 1;
                remainder -= 1;
            }
        }
        e->setActualSize(w, height);
        e->move(x, 0);
        x += w + m_gap;
    }
    target->setContentSize(x - m_gap, height);
}

}  // namespace platform::ui
