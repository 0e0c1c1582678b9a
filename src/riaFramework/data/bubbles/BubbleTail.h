#pragma once

#include "TransformTool/ControlPoint.h"
#include "TransformTool/TransformData.h"
#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"

#include <optional>
#include <string>

namespace riaFramework::data::bubbles {

// The tail of a bubble as the transform tool sees it: the extra "cog" handle of the bubble's
// transform data, and where the tail hangs when a bubble is drawn out.
class BubbleTail {
public:
    using Point = platform::display::geom::Point;
    using Rectangle = platform::display::geom::Rectangle;

    BubbleTail() = delete;

    static inline const std::string COG = "cog";
    static constexpr uint32_t HANDLE_FILL_COLOR = 0xFFFF00;
    static constexpr double HANDLE_SIZE = 10;

    // A yellow rhombus handle at the tail point that keeps its place in the box while it is resized.
    static TransformTool::ControlPointPtr createHandle(const Point& tail);
    // Adds the tail handle to a bubble's transform data.
    static void addHandle(TransformTool::TransformData& data, const Point& tail);
    // The tail point carried by transform data; none when it has no "cog" handle.
    static std::optional<Point> fromTransformData(const TransformTool::TransformData& data);
    // 18 % of the width in from the left side and 75 % of the height below the bottom side.
    static Point positionOnDrawingOut(const Rectangle& box);
};

}  // namespace riaFramework::data::bubbles
