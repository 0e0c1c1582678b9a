/*
 * Defines the text form of each keyboard shortcut and gathers them in one list. The list is
 * initialised from the constants, so they must stay declared above it, and a new shortcut has to
 * be added to it by hand.
 */
#pragma once

#include <string>
#include <vector>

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
    // Combinations are written in lower case with the modifier first, then a plus sign and the
    // key, with no spaces.
    static inline const std::string CTRL_A = "ctrl+a";
    static inline const std::string CTRL_B = "ctrl+b";
    static inline const std::string CTRL_C = "ctrl+c";
    // A different name from "ctrl+-" below, so handling one does not cover the other.
    static inline const std::string CTRL_GRAY_MINUS = "ctrl+gray-";
    static inline const std::string CTRL_GRAY_PLUS = "ctrl+gray+";
    static inline const std::string CTRL_GT = "ctrl+>";
    static inline const std::string CTRL_I = "ctrl+i";
    static inline const std::string CTRL_LT = "ctrl+<";
    static inline const std::string CTRL_MINUS = "ctrl+-";
    // The first plus is the separator and the second is the key; splitting this name at every plus
    // sign would lose the key.
    static inline const std::string CTRL_PLUS = "ctrl++";
    static inline const std::string CTRL_U = "ctrl+u";
    static inline const std::string CTRL_V = "ctrl+v";
    static inline const std::string CTRL_X = "ctrl+x";
    static inline const std::string CTRL_Y = "ctrl+y";
    static inline const std::string CTRL_Z = "ctrl+z";
    // Only the four arrow keys have shift variants here.
    static inline const std::string SHIFT_LEFT = "shift+left";
    static inline const std::string SHIFT_RIGHT = "shift+right";
    static inline const std::string SHIFT_UP = "shift+up";
    static inline const std::string SHIFT_DOWN = "shift+down";

    // All 26 names above.
    static inline const std::vector<std::string> names{DELETE, BACKSPACE, ESCAPE, LEFT, RIGHT, UP, DOWN, CTRL_A,
        CTRL_B, CTRL_C, CTRL_GRAY_MINUS, CTRL_GRAY_PLUS, CTRL_GT, CTRL_I, CTRL_LT, CTRL_MINUS, CTRL_PLUS, CTRL_U,
        CTRL_V, CTRL_X, CTRL_Y, CTRL_Z, SHIFT_LEFT, SHIFT_RIGHT, SHIFT_UP, SHIFT_DOWN};
};

}  // namespace riaFramework::enums
