#pragma once

#include "platform/display/geom/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TransformTool {

// One handle position of an object's geometry, with the look of its handle and what dragging it does.
class ControlPoint {
public:
    using Point = platform::display::geom::Point;
    static inline const std::string STYLE_NAME = "com.Quibex.TransformTool.TransformTool";

    // Style values first, then each argument that is given (a shape type or fill list that is set, a
    // size or colour other than -1).
    ControlPoint(double x, double y, const std::string& shapeType = {}, double shapeSize = -1,
        int64_t shapeBorderColor = -1, const std::optional<std::vector<uint32_t>>& shapeFillColors = std::nullopt);

    double startX = 0;
    double startY = 0;
    double x = 0;
    double y = 0;
    std::string type;
    int32_t tabIndex = -1;
    int32_t behaviorType = 0;
    double shapeSize = 10;
    uint32_t shapeBorderColor = 0x4D7399;
    Point snapPoint;
    std::string shapeType = "circle";
    std::vector<uint32_t> shapeFillColors{0xFFFFFF, 0xBFE2E7, 0xFFFFFF};

    // Same position, look, behaviour and snap point; start (0, 0), no type, no tab index.
    std::shared_ptr<ControlPoint> clone() const;
    void startInteraction();
    bool isChanged() const { return x != startX || y != startY; }
    Point toPoint() const { return {x, y}; }
    Point toStartPoint() const { return {startX, startY}; }
};

using ControlPointPtr = std::shared_ptr<ControlPoint>;

}  // namespace TransformTool
