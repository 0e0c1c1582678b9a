#pragma once

#include <string>

namespace platform::ui {

// The skin state names the controls use.
struct SkinState {
    static inline const std::string UP = "up";
    static inline const std::string OVER = "over";
    static inline const std::string DOWN = "down";
    static inline const std::string DISABLED = "disabled";
    static inline const std::string UP_AND_SELECTED = "upAndSelected";
    static inline const std::string DOWN_AND_SELECTED = "downAndSelected";
    static inline const std::string SELECTED = "selected";
    static inline const std::string NORMAL = "normal";
};

}  // namespace platform::ui
