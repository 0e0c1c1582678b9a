#pragma once

#include <string>

namespace platform::ui {

// Where a list's scrolling comes to rest after the user drags it.
struct ScrollSnappingMode {
    static inline const std::string NONE = "none";
    // The nearest row's leading edge (top, or left in a horizontal list) at the list's leading edge.
    static inline const std::string LEADING_EDGE = "leadingEdge";
};

}  // namespace platform::ui
