#pragma once

#include <string>

namespace riaFramework::enums {

// Canvas formats: "normal" leaves the canvas unframed, "wide" frames its content in a centred 16:9 letterbox.
struct AspectRatios {
    static inline const std::string NORMAL = "normal";
    static inline const std::string WIDE = "wide";
};

}  // namespace riaFramework::enums
