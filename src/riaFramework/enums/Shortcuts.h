#pragma once

#include <string>

namespace riaFramework::enums {

// Names of the editor's keyboard shortcuts.
struct Shortcuts {
    static inline const std::string DELETE = "delete";
    static inline const std::string BACKSPACE = "backspace";
    static inline const std::string ESCAPE = "escape";
    static inline const std::string LEFT = "left";
    static inline const std::string RIGHT = "right";
    static inline const std::string UP = "up";
    static inline const std::string DOWN = "down";
    static inline const std::string CTRL_A = "ctrl+a";
    static inline const std::string CTRL_B = "ctrl+b";
    static inline const std::string CTRL_C = "ctrl+c";
    static inline const std::string CTRL_GRAY_MINUS = "ctrl+gray-";
    static inline const std::string CTRL_GRAY_PLUS = "ctrl+gray+";
    static inline const std::string CTRL_GT = "ctrl+>";
    static inline const std::string CTRL_I = "ctrl+i";
    static inline const std::string CTRL_LT = "ctrl+<";
    static inline const std::string CTRL_MINUS = "ctrl+-";
    static inline const std::string CTRL_PLUS = "ctrl++";
    static inline const std::string CTRL_U = "ctrl+u";
    static inline const std::string CTRL_V = "ctrl+v";
    static inline const std::string CTRL_X = "ctrl+x";
    static inline const std::string CTRL_Y = "ctrl+y";
    static inline const std::string CTRL_Z = "ctrl+z";
    static inline const std::string SHIFT_LEFT = "shift+left";
    static inline const std::string SHIFT_RIGHT = "shift+right";
    static inline const std::string SHIFT_UP = "shift+up";
    static inline const std::string SHIFT_DOWN = "shift+down";
};

}  // namespace riaFramework::enums
