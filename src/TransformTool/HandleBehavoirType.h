#pragma once

#include <cstdint>

namespace TransformTool {

// What dragging a handle, or resizing the box, does with a control point.
struct HandleBehavoirType {
    static constexpr int32_t NORMAL = 0;
    // Keeps its fractions of the box while the box changes.
    static constexpr int32_t PROPORTIONAL = 1;
    static constexpr int32_t LINEAR_SLIDER = 2;
    static constexpr int32_t OVAL_SLIDER = 3;
    // Dragging it moves the whole object.
    static constexpr int32_t MOVE_SHAPE = 4;
};

}  // namespace TransformTool
