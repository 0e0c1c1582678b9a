/*
 * Draws the ellipse by walking the angle around the box centre in equal steps, one quadratic curve
 * for each step, starting from a cleared geometry at every preDraw.
 */
#include "riaFramework/data/ShapeEllipse.h"

#include "riaFramework/data/IShapeVisitor.h"

#include <cmath>
#include <numbers>

namespace riaFramework::data {

void ShapeEllipse::preDraw()
{
    // A count no document should hold (negative, not a number) draws the default 8.
    const double n = std::isfinite(accuracy()) && accuracy() > 0 ? accuracy() : 8;
    const double t = 2 * std::numbers::pi / n;
    const double a = width() / 2;
    const double b = height() / 2;
    const double cx = x() + a;
    const double cy = y() + b;
    // The control point lies where the tangents at both segment ends meet, further out by 1 /
    // cos(t / 2): with n = 8 and a = 50 that is about 54.1.
    const double controlA = a / std::cos(t / 2);
    const double controlB = b / std::cos(t / 2);
    clear();
    Geometry::moveTo(cx + a, cy);
    // Rounded up so that a fractional count still goes all the way round: 7.5 gives eight steps of
    // 48 degrees.
    const int segments = static_cast<int>(std::ceil(n));
    for (int k = 1; k <= segments; ++k) {
        const double u = k * t;
        curveTo(cx + std::cos(u - t / 2) * controlA, cy + std::sin(u - t / 2) * controlB, cx + std::cos(u) * a,
            cy + std::sin(u) * b);
    }
}

void ShapeEllipse::accept(IShapeVisitor& visitor)
{
    visitor.visitEllipse(std::static_pointer_cast<ShapeEllipse>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeEllipse::clone(const std::shared_ptr<ShapeBasic>& target)
{
    return cloneBox<ShapeEllipse>(target);
}

}  // namespace riaFramework::data
