#include "platform/ui/LayoutBase.h"

#include "platform/ui/Group.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void LayoutBase::measure()
{
    if (!m_target)
        return;
    double w = 0, h = 0, minW = 0, minH = 0;
    for (const auto& element : m_target->layoutElements()) {
        const double x = element->x(), y = element->y();
        w = std::max(w, x + element->preferredWidth());
        h = std::max(h, y + element->preferredHeight());
        minW = std::max(minW, x + (std::isnan(element->percentWidth()) ? element->preferredWidth() : element->minBoundsWidth()));
        minH = std::max(minH, y + (std::isnan(element->percentHeight()) ? element->preferredHeight() : element->minBoundsHeight()));
    }
    m_target->setMeasuredWidth(w);
    m_target->setMeasuredHeight(h);
    m_target->setMeasuredMinWidth(minW);
    m_target->setMeasuredMinHeight(minH);
}

void LayoutBase::updateDisplayList(double width, double height)
{
    if (!m_target)
        return;
    double right = 0, bottom = 0;
    for (const auto& element : m_target->layoutElements()) {
        double w = element->preferredWidth();
        double h = element->preferredHeight();
        if (!std::isnan(element->percentWidth()))
            w = std::clamp(width * element->percentWidth() / 100, element->minBoundsWidth(),
                std::max(element->minBoundsWidth(), element->maxWidth()));
        if (!std::isnan(element->percentHeight()))
            h = std::clamp(height * element->percentHeight() / 100, element->minBoundsHeight(),
                std::max(element->minBoundsHeight(), element->maxHeight()));
        element->setActualSize(w, h);
        right = std::max(right, element->x() + w);
        bottom = std::max(bottom, element->y() + h);
    }
    m_target->setContentSize(right, bottom);
}

void LayoutBase::invalidateTargetSizeAndDisplayList()
{
    if (m_target) {
        m_target->invalidateSize();
        m_target->invalidateDisplayList();
    }
}

}  // namespace platform::ui
