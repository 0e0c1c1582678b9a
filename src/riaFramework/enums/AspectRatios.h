#pragma once

#include <string>

namespace riaFramework::enums {

// What a slide shows of its canvas: all of it, or a band of 16:9 across its width, centred from top to bottom.
struct AspectRatios {
    static inline const std::string NORMAL = "normal";
    static inline const std::string WIDE = "wide";
};

}  // namespace riaFramework::enums
