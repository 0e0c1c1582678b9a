#pragma once

#include <string>

namespace platform::ui {

// Vertical alignment of the elements of a layout.
struct VerticalAlign {
    static inline const std::string TOP = "top";
    static inline const std::string MIDDLE = "middle";
    static inline const std::string BOTTOM = "bottom";
    // Every element as high as the group's content area.
    static inline const std::string JUSTIFY = "justify";
    // Every element as high as the highest element.
    static inline const std::string CONTENT_JUSTIFY = "contentJustify";
};

}  // namespace platform::ui
