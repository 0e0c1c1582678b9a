#pragma once

#include "TransformTool/ControlPoint.h"
#include "platform/display/geom/Point.h"

#include <optional>
#include <vector>

namespace TransformTool::Utils {

// Plane geometry for grid snapping, with a few distance operations beside it.
class MathUtils {
public:
    using Point = platform::display::geom::Point;

    MathUtils() = delete;

    // The point whose | |x| - |y| | is smallest; the earlier one on a tie; none for an empty list.
    static std::optional<Point> findMinimalDistancePoint(const std::vector<Point>& points);
    // Orderings by |x| or |y|, smallest first: 1, -1 or 0.
    static int sortOnAbsoluteX(const Point& a, const Point& b);
    static int sortOnAbsoluteY(const Point& a, const Point& b);
    static int sortOnAbsoluteSnapPointX(const ControlPoint& a, const ControlPoint& b);
    static int sortOnAbsoluteSnapPointY(const ControlPoint& a, const ControlPoint& b);
    // Distance to the endless line through a and b (NaN when they are equal).
    static double pointToLineDistance(const Point& a, const Point& b, const Point& p);
    static double pointToLineSegmentDistance(const Point& a, const Point& b, const Point& p);
    static Point productBetweenScalarAndPoint(double s, const Point& p);
    static double dotProduct(const Point& a, const Point& b);
    static double degreesToRadians(double degrees);
};

}  // namespace TransformTool::Utils
