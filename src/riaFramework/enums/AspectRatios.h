#pragma once

#include <string>

namespace riaFramework::enums {

// Values of a canvas's aspect setting: NORMAL draws on the whole canvas; WIDE keeps the canvas's width and draws
// on a 9/16 as high area in its vertical middle.
struct AspectRatios {
    static inline const std::string NORMAL = "normal";
    static inline const std::string WIDE = "wide";
};

}  // namespace riaFramework::enums
