/*
 * Builds the matrix that scales and turns a geometry about its explicit pivot or the centre of the
 * given bounds.
 */
#include "platform/vector/RenderTransform.h"

#include <numbers>

namespace platform::vector {

void RenderTransform::setPivot(double x, double y)
{
    m_pivot = {x, y};
    m_pivotAtCentre = false;
}

display::geom::Point RenderTransform::pivotFor(const display::geom::Rectangle& bounds) const
{
    if (!m_pivotAtCentre)
        return m_pivot;
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

display::geom::Matrix RenderTransform::matrix(const display::geom::Rectangle& bounds) const
{
    display::geom::Matrix m;
    if (isIdentity())
        return m;
    const auto p = pivotFor(bounds);
    // With pivot (50, 25) and 90 degrees, (100, 25) becomes (50, 0), turns to (0, 50) and ends at
    // (50, 75).
    m.translate(-p.x, -p.y);
    m.scale(m_scaleX, m_scaleY);
    m.rotate(m_angle * std::numbers::pi / 180);
    m.translate(p.x, p.y);
    return m;
}

}  // namespace platform::vector
