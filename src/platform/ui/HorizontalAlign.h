#pragma once

#include <string>

namespace platform::ui {

// Horizontal alignment of the elements of a layout.
struct HorizontalAlign {
    static inline const std::string LEFT = "left";
    static inline const std::string CENTER = "center";
    static inline const std::string RIGHT = "right";
    // Every element as wide as the group's content area.
    static inline const std::string JUSTIFY = "justify";
    // Every element as wide as the widest element.
    static inline const std::string CONTENT_JUSTIFY = "contentJustify";
};

}  // namespace platform::ui
