#pragma once

#include <cstdint>

namespace platform::display {

// The runtime's key codes, and their mapping from the window system's keys.
class Keyboard {
public:
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t SHIFT = 16;
    static constexpr uint32_t CONTROL = 17;
    static constexpr uint32_t ALTERNATE = 18;
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t PAGE_UP = 33;
    static constexpr uint32_t PAGE_DOWN = 34;
    static constexpr uint32_t END = 35;
    static constexpr uint32_t HOME = 36;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t INSERT = 45;
    static constexpr uint32_t DELETE_KEY = 46;
    static constexpr uint32_t NUMBER_0 = 48;  // to 57
    static constexpr uint32_t A = 65;         // letters by upper-case code to 90
    static constexpr uint32_t NUMPAD_0 = 96;  // to 105
    static constexpr uint32_t NUMPAD_MULTIPLY = 106;
    static constexpr uint32_t NUMPAD_ADD = 107;
    static constexpr uint32_t NUMPAD_SUBTRACT = 109;
    static constexpr uint32_t NUMPAD_DECIMAL = 110;
    static constexpr uint32_t NUMPAD_DIVIDE = 111;
    static constexpr uint32_t F1 = 112;  // to F12, 123
    static constexpr uint32_t SEMICOLON = 186;
    static constexpr uint32_t EQUAL = 187;
    static constexpr uint32_t COMMA = 188;
    static constexpr uint32_t MINUS = 189;
    static constexpr uint32_t PERIOD = 190;
    static constexpr uint32_t SLASH = 191;
    static constexpr uint32_t BACKQUOTE = 192;
    static constexpr uint32_t LEFTBRACKET = 219;
    static constexpr uint32_t BACKSLASH = 220;
    static constexpr uint32_t RIGHTBRACKET = 221;
    static constexpr uint32_t QUOTE = 222;
    // The device's back key, outside the keyboard's range (runtime::KeyboardEvent::BACK).
    static constexpr uint32_t BACK = 0x01000016;

    // The key code for a Qt key number (Qt::Key), `keypad` when the key came from the numeric keypad;
    // 0 for keys without one. Shifted symbols give their key's code (US layout: "!" gives 49).
    static uint32_t fromQtKey(int qtKey, bool keypad);
};

}  // namespace platform::display
