/*
 * Numbers eight choices 0 to 7, without gaps or repeats, as compile-time constants; the struct
 * holds no state and only gives the names a scope.
 */
#pragma once

#include <cstdint>

namespace TransformTool {

// Alignment and distribution codes of the coordinator.
struct AlignObjects {
    static constexpr int32_t LEFT = 0;
    static constexpr int32_t CENTER = 1;
    static constexpr int32_t RIGHT = 2;
    static constexpr int32_t TOP = 3;
    static constexpr int32_t MIDDLE = 4;
    static constexpr int32_t BOTTOM = 5;
    static constexpr int32_t DISTRIBUTE_HORIZONTALLY = 6;
    static constexpr int32_t DISTRIBUTE_VERTICALLY = 7;
};

}  // namespace TransformTool
