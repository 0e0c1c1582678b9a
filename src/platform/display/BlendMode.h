#pragma once

#include <string>

namespace platform::display {

// How a display object's pixels combine with what lies below it.
struct BlendMode {
    static inline const std::string NORMAL = "normal";
    // Composites the object's subtree as one group (alpha applies to the group, not to each part).
    static inline const std::string LAYER = "layer";
    static inline const std::string MULTIPLY = "multiply";
    static inline const std::string SCREEN = "screen";
    static inline const std::string HARDLIGHT = "hardlight";
    static inline const std::string DIFFERENCE = "difference";

    static bool isKnown(const std::string& mode);
};

}  // namespace platform::display
