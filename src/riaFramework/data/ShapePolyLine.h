#pragma once

#include "riaFramework/data/ShapeFreehand.h"

namespace riaFramework::data {

// A free-hand stroke built click by click: the last point is a rubber band that follows the pointer.
class ShapePolyLine : public ShapeFreehand {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapePolyLine", ShapeFreehand)
public:
    // Replaces the rubber-band point (once there are two points) by `point`, and sends "shapeUpdated".
    void addTemporaryPoint(Point& point);
    // Drops the rubber-band point, rebuilds the path and sends "shapeUpdated"; nothing with one point.
    void removeLastPoint();
    void accept(IShapeVisitor& visitor) override;
    // Into `target` or a new poly-line.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
};

using ShapePolyLinePtr = std::shared_ptr<ShapePolyLine>;

}  // namespace riaFramework::data
