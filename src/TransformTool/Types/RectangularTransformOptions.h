#pragma once

#include <cstdint>

namespace TransformTool::Types {

// The handles a box shows, as bits; 0 and 1 are exact values of their own.
struct RectangularTransformOptions {
    static constexpr int32_t SHOW_TOPRIGHT = 2;
    static constexpr int32_t SHOW_BOTTOMLEFT = 4;
    static constexpr int32_t SHOW_ROTATION = 8;
    static constexpr int32_t SHOW_TOPMIDDLE = 16;
    static constexpr int32_t SHOW_BOTTOMMIDDLE = 32;
    static constexpr int32_t SHOW_LEFTMIDDLE = 64;
    static constexpr int32_t SHOW_RIGHTMIDDLE = 128;
    static constexpr int32_t SHOW_CORNERS = 6;
    static constexpr int32_t SHOW_CORNERS_AND_ROTATION = 15;
    static constexpr int32_t SHOW_ALL = 255;
    // "tl" moves the object, "br" resizes it.
    static constexpr int32_t SHOW_MINIMAL = 1;
    // "tl" and "br" both move the object.
    static constexpr int32_t RESTRICT_RESIZE = 0;
};

}  // namespace TransformTool::Types
