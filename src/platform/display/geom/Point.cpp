#include "platform/display/geom/Point.h"

#include <cmath>

namespace platform::display::geom {

double Point::length() const
{
    return std::hypot(x, y);
}

double Point::distance(const Point& a, const Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace platform::display::geom
