#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace riaFramework::controllers {

// The drawing editor's keyboard shortcuts as one table: which action a key takes under which modifiers, and
// which entry of the factory's enable map lets it through.
class EditorKeyMap {
public:
    enum class Modifiers { None, Shift, Ctrl, ShiftCtrl };
    enum class Action {
        Ungroup,          // the selected group views come apart, unless text is being edited
        Nudge,            // the selection moves by (dx, dy), in slide mode as well
        MoveOrStepSlide,  // the selection moves by (dx, dy); in slide mode the current slide steps that way
        SelectAll,
        Undo,
        Redo,
        Copy,
        Paste,
        Cut,
        Group,
        Bold,
        Italic,
        Underline,
        IncreaseFontSize,
        DecreaseFontSize,
        Delete,            // the selected views, or in slide mode the current slide after a question
        Escape,            // ends an open polyline, or else clears the selection
        TypeText,          // the key goes to the one selected text view
        TypeCharacter,     // the same, for a printable character only
    };

    struct Binding {
        uint32_t key;
        Modifiers modifiers;
        Action action;
        const std::string* gate;  // none: not gated
        double dx = 0;
        double dy = 0;
    };

    static constexpr uint32_t KEY_BACKSPACE = 8;
    static constexpr uint32_t KEY_ESCAPE = 27;
    static constexpr uint32_t KEY_LEFT = 37;
    static constexpr uint32_t KEY_UP = 38;
    static constexpr uint32_t KEY_RIGHT = 39;
    static constexpr uint32_t KEY_DOWN = 40;
    static constexpr uint32_t KEY_DELETE = 46;
    static constexpr uint32_t KEY_A = 65;
    static constexpr uint32_t KEY_B = 66;
    static constexpr uint32_t KEY_C = 67;
    static constexpr uint32_t KEY_G = 71;
    static constexpr uint32_t KEY_I = 73;
    static constexpr uint32_t KEY_U = 85;
    static constexpr uint32_t KEY_V = 86;
    static constexpr uint32_t KEY_X = 88;
    static constexpr uint32_t KEY_Y = 89;
    static constexpr uint32_t KEY_Z = 90;
    static constexpr uint32_t KEY_NUMPAD_PLUS = 107;
    static constexpr uint32_t KEY_NUMPAD_MINUS = 109;
    static constexpr uint32_t KEY_EQUALS = 187;
    static constexpr uint32_t KEY_COMMA = 188;
    static constexpr uint32_t KEY_MINUS = 189;
    static constexpr uint32_t KEY_PERIOD = 190;

    static Modifiers modifiers(bool shift, bool ctrl);
    // The binding of the key under the modifiers; for a key bound to nothing, the typing action of that
    // modifier state (none with Ctrl held); none at all otherwise.
    static const Binding* find(uint32_t key, bool shift, bool ctrl);
    static const std::vector<Binding>& bindings();
};

}  // namespace riaFramework::controllers
