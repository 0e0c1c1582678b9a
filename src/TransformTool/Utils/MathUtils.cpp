/*
 * Plane arithmetic without state: each result depends on the arguments alone. The snap-point
 * orderings pass through the plain point orderings to one three-way comparison, and the segment
 * distance is built from the dot product and scaling helpers.
 */
#include "TransformTool/Utils/MathUtils.h"

#include <cmath>
#include <numbers>

namespace TransformTool::Utils {

namespace {
int compare(double a, double b)
{
    // A NaN on either side compares as equal, since both tests fail.
    return a > b ? 1 : a < b ? -1 : 0;
}
}  // namespace

std::optional<MathUtils::Point> MathUtils::findMinimalDistancePoint(const std::vector<Point>& points)
{
    std::optional<Point> best;
    double bestValue = 0;
    for (const auto& p : points) {
        // This measures closeness to a diagonal, not to the origin: (10, 10) scores 0 and beats
        // (3, -4), which scores 1.
        const double value = std::abs(std::abs(p.x) - std::abs(p.y));
        if (!best || value < bestValue) {
            best = p;
            bestValue = value;
        }
    }
    return best;
}

int MathUtils::sortOnAbsoluteX(const Point& a, const Point& b)
{
    return compare(std::abs(a.x), std::abs(b.x));
}

int MathUtils::sortOnAbsoluteY(const Point& a, const Point& b)
{
    return compare(std::abs(a.y), std::abs(b.y));
}

int MathUtils::sortOnAbsoluteSnapPointX(const ControlPoint& a, const ControlPoint& b)
{
    return sortOnAbsoluteX(a.snapPoint, b.snapPoint);
}

int MathUtils::sortOnAbsoluteSnapPointY(const ControlPoint& a, const ControlPoint& b)
{
    return sortOnAbsoluteY(a.snapPoint, b.snapPoint);
}

double MathUtils::pointToLineDistance(const Point& a, const Point& b, const Point& p)
{
    // The cross product is divided by the length of ab: for a (0, 0), b (4, 0), p (2, 3) it is 12
    // / 4 = 3.
    return std::abs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / Point::distance(a, b);
}

double MathUtils::pointToLineSegmentDistance(const Point& a, const Point& b, const Point& p)
{
    const Point d = b.subtract(a);
    const double dd = dotProduct(d, d);
    if (dd == 0)
        return Point::distance(p, a);
    // t is the projection's place along the segment, 0 at a and 1 at b; beyond either end, that
    // end is nearest.
    const double t = dotProduct(p.subtract(a), d) / dd;
    if (t < 0)
        return Point::distance(p, a);
    if (t > 1)
        return Point::distance(p, b);
    return Point::distance(p, a.add(productBetweenScalarAndPoint(t, d)));
}

MathUtils::Point MathUtils::productBetweenScalarAndPoint(double s, const Point& p)
{
    return {s * p.x, s * p.y};
}

double MathUtils::dotProduct(const Point& a, const Point& b)
{
    return a.x * b.x + a.y * b.y;
}

double MathUtils::degreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

}  // namespace TransformTool::Utils
