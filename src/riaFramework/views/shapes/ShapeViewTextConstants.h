#pragma once

namespace riaFramework::views::shapes {

// Switches of the classic text box views.
struct ShapeViewTextConstants {
    // On: the first edit of each text box starts from an empty paragraph.
    static inline bool MOBILE_MODE = false;
};

}  // namespace riaFramework::views::shapes
