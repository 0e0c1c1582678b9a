#include "platform/display/geom/Rectangle.h"

#include <algorithm>

namespace platform::display::geom {

bool Rectangle::contains(double px, double py) const
{
    return px >= x && px < right() && py >= y && py < bottom();
}

bool Rectangle::containsRect(const Rectangle& other) const
{
    if (other.isEmpty())
        return false;
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

bool Rectangle::intersects(const Rectangle& other) const
{
    return !intersection(other).isEmpty();
}

Rectangle Rectangle::intersection(const Rectangle& other) const
{
    if (isEmpty() || other.isEmpty())
        return {};
    const double l = std::max(x, other.x);
    const double t = std::max(y, other.y);
    const double r = std::min(right(), other.right());
    const double b = std::min(bottom(), other.bottom());
    if (r <= l || b <= t)
        return {};
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::unionWith(const Rectangle& other) const
{
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    const double l = std::min(x, other.x);
    const double t = std::min(y, other.y);
    return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
}

void Rectangle::inflate(double dx, double dy)
{
    x -= dx;
    y -= dy;
    width += 2 * dx;
    height += 2 * dy;
}

}  // namespace platform::display::geom
