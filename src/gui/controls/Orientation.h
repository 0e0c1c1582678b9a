#pragma once

#include <string>

namespace gui::controls {

// The two directions of a row or column of items.
struct Orientation {
    static inline const std::string HORIZONTAL = "horizontal";
    static inline const std::string VERTICAL = "vertical";
};

}  // namespace gui::controls
