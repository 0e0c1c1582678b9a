#pragma once

#include <string>

namespace riaFramework::enums {

// The two canvas formats: the whole canvas, or a centred 16:9 band across its width.
struct AspectRatios {
    static inline const std::string NORMAL = "normal";
    static inline const std::string WIDE = "wide";
};

}  // namespace riaFramework::enums
