#include "platform/display/geom/Vector3D.h"

#include <cmath>

namespace platform::display::geom {

double Vector3D::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

}  // namespace platform::display::geom
