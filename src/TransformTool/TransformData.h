#pragma once

#include "TransformTool/ControlPointMap.h"
#include "platform/display/geom/Rectangle.h"

#include <memory>
#include <string>

namespace TransformTool {

// The geometry of one object: named control points, stored unturned, and the rotation (degrees,
// clockwise on screen) about the centre of its two rectangle points.
class TransformData {
public:
    using Rectangle = platform::display::geom::Rectangle;

    // Keeps the map it is given.
    explicit TransformData(ControlPointMapPtr controlPoints, double rotation = 0);
    virtual ~TransformData() = default;

    ControlPointMapPtr controlPoints;
    double rotation = 0;

    // A new map with a clone of every point, and the same rotation.
    virtual std::shared_ptr<TransformData> clone() const;
    // The upright box over every point.
    virtual Rectangle bounds() const;
    // The upright box over the points as turned by the rotation ("rt" left out).
    Rectangle boundingBox() const;
    virtual std::string getRectanglePoint1() const { return "start"; }
    virtual std::string getRectanglePoint2() const { return "end"; }

protected:
    // The box over the points that `include` admits, turned by `matrix`; empty without points.
    template <class Include, class Map>
    static Rectangle boxOver(const ControlPointMap& points, Include include, Map map);
};

using TransformDataPtr = std::shared_ptr<TransformData>;

}  // namespace TransformTool
