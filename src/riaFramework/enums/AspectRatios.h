#pragma once

#include <string>

namespace riaFramework::enums {

// Values of a canvas's aspectRatio: NORMAL draws over the whole canvas; WIDE keeps the drawing to a band as wide
// as the canvas and 9/16 of its width high, centred top to bottom.
struct AspectRatios {
    static inline const std::string NORMAL = "normal";
    static inline const std::string WIDE = "wide";
};

}  // namespace riaFramework::enums
