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
        uint32_t key;  // the runtime's key code (platform::display::Keyboard)
        Modifiers modifiers;
        Action action;
        const std::string* gate;  // none: not gated
        double dx = 0;
        double dy = 0;
    };

    static Modifiers modifiers(bool shift, bool ctrl);
    // The binding of the key under the modifiers; for a key bound to nothing, the typing action of that
    // modifier state (none with Ctrl held); none at all otherwise.
    static const Binding* find(uint32_t key, bool shift, bool ctrl);
    static const std::vector<Binding>& bindings();
};

}  // namespace riaFramework::controllers
