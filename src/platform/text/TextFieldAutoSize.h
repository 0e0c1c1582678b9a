#pragma once

#include <string>

namespace platform::text {

// How a text field follows its text: not at all, or keeping its left edge, centre or right edge.
struct TextFieldAutoSize {
    static inline const std::string NONE = "none";
    static inline const std::string LEFT = "left";
    static inline const std::string CENTER = "center";
    static inline const std::string RIGHT = "right";
};

}  // namespace platform::text
