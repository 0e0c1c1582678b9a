#pragma once

#include <string>

namespace riaFramework::enums {

// The drawing area of a canvas: NORMAL uses all of it; WIDE uses a band as wide as the canvas and 9/16 of its
// width high, centred from top to bottom.
struct AspectRatios {
    static inline const std::string NORMAL = "normal";
    static inline const std::string WIDE = "wide";
};

}  // namespace riaFramework::enums
