#include "platform/display/filters/BitmapFilter.h"

namespace platform::display::filters {

BitmapFilter::Rect BitmapFilter::filterRect(const Rect& content) const
{
    if (content.width <= 0 || content.height <= 0)
        return {content.x, content.y, 0, 0};
    Margins m = margins();
    return {content.x - m.left, content.y - m.top, content.width + m.left + m.right,
            content.height + m.top + m.bottom};
}

BitmapFilter::Margins BitmapFilter::totalMargins(const std::vector<std::shared_ptr<BitmapFilter>>& filters)
{
    Margins total;
    for (const auto& filter : filters) {
        if (!filter)
            continue;
        Margins m = filter->margins();
        total.left += m.left;
        total.top += m.top;
        total.right += m.right;
        total.bottom += m.bottom;
    }
    return total;
}

}  // namespace platform::display::filters
