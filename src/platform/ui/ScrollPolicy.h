#pragma once

#include <string>

namespace platform::ui {

// When a scroller shows a scroll bar.
struct ScrollPolicy {
    static inline const std::string AUTO = "auto";  // when the content is larger than the viewport
    static inline const std::string ON = "on";
    static inline const std::string OFF = "off";
};

}  // namespace platform::ui
