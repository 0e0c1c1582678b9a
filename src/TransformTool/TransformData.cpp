/*
 * Measures the points of an object's geometry and copies that geometry. Both box methods go
 * through one helper, which filters points by key, maps each one and grows a box around the
 * results, so the turned and the unturned box differ only in the filter and map they pass. The
 * stored points are not changed by measuring.
 */
#include "TransformTool/TransformData.h"

#include "foundation/MatrixTransformer.h"

#include <algorithm>
#include <limits>

namespace TransformTool {

using platform::display::geom::Matrix;
using platform::display::geom::Point;

template <class Include, class Map>
TransformData::Rectangle TransformData::boxOver(const ControlPointMap& points, Include include, Map map)
{
    // The limits start inverted, so the first admitted point sets all four of them.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    bool any = false;
    for (const auto& [key, point] : points) {
        if (!include(key))
            continue;
        const Point p = map(Point(point->x, point->y));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        any = true;
    }
    // Without a point the limits are still infinite and must not reach the subtraction below.
    if (!any)
        return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

TransformData::TransformData(ControlPointMapPtr points, double angle)
    : controlPoints(points ? std::move(points) : std::make_shared<ControlPointMap>()), rotation(angle)
{
}

std::shared_ptr<TransformData> TransformData::clone() const
{
    auto map = std::make_shared<ControlPointMap>();
    for (const auto& [key, point] : *controlPoints)
        map->set(key, point->clone());
    return std::make_shared<TransformData>(map, rotation);
}

TransformData::Rectangle TransformData::bounds() const
{
    return boxOver(*controlPoints, [](const std::string&) { return true; }, [](const Point& p) { return p; });
}

TransformData::Rectangle TransformData::boundingBox() const
{
    if (rotation == 0)
        return bounds();
    const auto p1 = controlPoints->get(getRectanglePoint1());
    const auto p2 = controlPoints->get(getRectanglePoint2());
    if (!p1 || !p2)
        return bounds();
    // The turn is about the middle of the two rectangle points. With points (0,0) and (10,20) and
    // a rotation of 90, the centre is (5,10), the points land on (15,5) and (-5,15), and the box
    // is 20 wide and 10 high.
    Matrix turn;
    foundation::MatrixTransformer::rotateAroundInternalPoint(
        turn, (p1->x + p2->x) / 2, (p1->y + p2->y) / 2, rotation);
    return boxOver(
        *controlPoints, [](const std::string& key) { return key != "rt"; },
        [&](const Point& p) { return turn.transformPoint(p); });
}

}  // namespace TransformTool
