/*
 * Turns a key code and the Shift and Ctrl state into one table row that names an action, its gate
 * and its movement step. The lookup folds both flags into a single modifier state, scans the table
 * for an exact match and otherwise falls back to a generic typing row or to null. Rows are
 * function-local statics, so the returned pointers stay valid after the call and the caller does
 * not own them. Nothing here performs an action or tests a gate.
 */
#include "riaFramework/controllers/EditorKeyMap.h"

#include "platform/display/Keyboard.h"
#include "riaFramework/enums/Shortcuts.h"

namespace riaFramework::controllers {

using enums::Shortcuts;
using Key = platform::display::Keyboard;

EditorKeyMap::Modifiers EditorKeyMap::modifiers(bool shift, bool ctrl)
{
    if (shift)
        return ctrl ? Modifiers::ShiftCtrl : Modifiers::Shift;
    return ctrl ? Modifiers::Ctrl : Modifiers::None;
}

// The table is built on the first call and shared afterwards. Letter rows compare with an
// uppercase character code, so 'G' stands for key code 71 whatever character would be typed. Gates
// are stored as pointers, not copies of the strings.
const std::vector<EditorKeyMap::Binding>& EditorKeyMap::bindings()
{
    using enum Action;
    constexpr auto none = Modifiers::None;
    constexpr auto shift = Modifiers::Shift;
    constexpr auto ctrl = Modifiers::Ctrl;
    constexpr auto shiftCtrl = Modifiers::ShiftCtrl;
    // Shift nudges by ten with or without Ctrl; the numeric-pad minus answers to the "ctrl+<" gate, as the
    // comma key does; grouping and ungrouping are not gated.
    static const std::vector<Binding> table = {
        {'G', shiftCtrl, Ungroup, nullptr},
        {Key::LEFT, shift, Nudge, &Shortcuts::SHIFT_LEFT, -10, 0},
        {Key::RIGHT, shift, Nudge, &Shortcuts::SHIFT_RIGHT, 10, 0},
        {Key::UP, shift, Nudge, &Shortcuts::SHIFT_UP, 0, -10},
        {Key::DOWN, shift, Nudge, &Shortcuts::SHIFT_DOWN, 0, 10},
        {Key::LEFT, shiftCtrl, Nudge, &Shortcuts::SHIFT_LEFT, -10, 0},
        {Key::RIGHT, shiftCtrl, Nudge, &Shortcuts::SHIFT_RIGHT, 10, 0},
        {Key::UP, shiftCtrl, Nudge, &Shortcuts::SHIFT_UP, 0, -10},
        {Key::DOWN, shiftCtrl, Nudge, &Shortcuts::SHIFT_DOWN, 0, 10},
        {'A', ctrl, SelectAll, &Shortcuts::CTRL_A},
        {'Z', ctrl, Undo, &Shortcuts::CTRL_Z},
        {'Y', ctrl, Redo, &Shortcuts::CTRL_Y},
        {'C', ctrl, Copy, &Shortcuts::CTRL_C},
        {'V', ctrl, Paste, &Shortcuts::CTRL_V},
        {'X', ctrl, Cut, &Shortcuts::CTRL_X},
        {'G', ctrl, Group, nullptr},
        {'B', ctrl, Bold, &Shortcuts::CTRL_B},
        {'I', ctrl, Italic, &Shortcuts::CTRL_I},
        {'U', ctrl, Underline, &Shortcuts::CTRL_U},
        {Key::NUMPAD_SUBTRACT, ctrl, DecreaseFontSize, &Shortcuts::CTRL_LT},
        {Key::COMMA, ctrl, DecreaseFontSize, &Shortcuts::CTRL_LT},
        {Key::MINUS, ctrl, DecreaseFontSize, &Shortcuts::CTRL_GRAY_MINUS},
        {Key::NUMPAD_ADD, ctrl, IncreaseFontSize, &Shortcuts::CTRL_GT},
        {Key::EQUAL, ctrl, IncreaseFontSize, &Shortcuts::CTRL_PLUS},
        {Key::PERIOD, ctrl, IncreaseFontSize, &Shortcuts::CTRL_GRAY_PLUS},
        {Key::BACKSPACE, none, Delete, &Shortcuts::BACKSPACE},
        {Key::DELETE_KEY, none, Delete, &Shortcuts::DELETE},
        {Key::ESCAPE, none, Escape, &Shortcuts::ESCAPE},
        {Key::LEFT, none, MoveOrStepSlide, &Shortcuts::LEFT, -1, 0},
        {Key::RIGHT, none, MoveOrStepSlide, &Shortcuts::RIGHT, 1, 0},
        {Key::UP, none, MoveOrStepSlide, &Shortcuts::UP, 0, -1},
        {Key::DOWN, none, MoveOrStepSlide, &Shortcuts::DOWN, 0, 1},
    };
    return table;
}

// The first row matching both key and modifiers wins, so a second row for the same pair would
// never be reached. Left alone gives MoveOrStepSlide with dx -1, Shift+Left gives Nudge with dx
// -10, and Ctrl+Left has no row and gives null.
const EditorKeyMap::Binding* EditorKeyMap::find(uint32_t key, bool shift, bool ctrl)
{
    const Modifiers held = modifiers(shift, ctrl);
    for (const auto& binding : bindings())
        if (binding.key == key && binding.modifiers == held)
            return &binding;
    // Any other key types into the selected text: without modifiers every key, with Shift a character.
    static const Binding typing{0, Modifiers::None, Action::TypeText, nullptr};
    // The key 0 in both typing rows is a filler: the caller has to use the key it passed in, not
    // the row's key.
    static const Binding shiftedTyping{0, Modifiers::Shift, Action::TypeCharacter, nullptr};
    if (held == Modifiers::None)
        return &typing;
    // Unbound keys with Ctrl held, with or without Shift, end as null, so callers must check the
    // result.
    return held == Modifiers::Shift ? &shiftedTyping : nullptr;
}

}  // namespace riaFramework::controllers
