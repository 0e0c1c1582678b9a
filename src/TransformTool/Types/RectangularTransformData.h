#pragma once

#include "TransformTool/TransformData.h"

#include <cstdint>
#include <vector>

namespace TransformTool::Types {

// The geometry of a box: "tl" and "br" define it (their order holds the flips), the other handle
// points follow from them by the option bits.
class RectangularTransformData : public TransformData {
public:
    using Point = platform::display::geom::Point;
    static inline double ALLOWED_MIN_WIDTH = 4;
    static inline double ALLOWED_MIN_HEIGHT = 4;

    // The two points become "tl" and "br" and are changed in place by the flips and the options 0 and 1.
    RectangularTransformData(const ControlPointPtr& tl, const ControlPointPtr& br, int32_t options,
        double rotation = 0, bool hFlip = false, bool vFlip = false, double rotationControlDistance = -1);

    int32_t options = 0;
    double rotationControlDistance = 22;
    double allowedMinWidth = ALLOWED_MIN_WIDTH;
    double allowedMinHeight = ALLOWED_MIN_HEIGHT;

    double middleShapeSize() const { return m_middleShapeSize; }
    const std::vector<uint32_t>& rotationFillColors() const { return m_rotationFillColors; }

    // A box from this one's corners, options, rotation and distance, unflipped, then a clone of every
    // point of this one under its key.
    std::shared_ptr<TransformData> clone() const override;
    Rectangle bounds() const override { return boundsCorrected(); }
    // The upright box between "tl" and "br" whatever their order.
    Rectangle boundsCorrected() const;
    bool isFlippedHorizontally() const;
    bool isFlippedVertically() const;
    Point topLeft() const;
    Point bottomRight() const;
    Point topRight() const;
    Point bottomLeft() const;
    std::string getRectanglePoint1() const override { return "tl"; }
    std::string getRectanglePoint2() const override { return "br"; }

private:
    double m_middleShapeSize = 8;
    std::vector<uint32_t> m_rotationFillColors{0xC5FF95, 0x84E036, 0xC5FF95};
};

using RectangularTransformDataPtr = std::shared_ptr<RectangularTransformData>;

}  // namespace TransformTool::Types
