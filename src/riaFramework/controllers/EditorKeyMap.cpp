#include "riaFramework/controllers/EditorKeyMap.h"

#include "riaFramework/enums/Shortcuts.h"

namespace riaFramework::controllers {

using enums::Shortcuts;

EditorKeyMap::Modifiers EditorKeyMap::modifiers(bool shift, bool ctrl)
{
    if (shift)
        return ctrl ? Modifiers::ShiftCtrl : Modifiers::Shift;
    return ctrl ? Modifiers::Ctrl : Modifiers::None;
}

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
        {KEY_G, shiftCtrl, Ungroup, nullptr},
        {KEY_LEFT, shift, Nudge, &Shortcuts::SHIFT_LEFT, -10, 0},
        {KEY_RIGHT, shift, Nudge, &Shortcuts::SHIFT_RIGHT, 10, 0},
        {KEY_UP, shift, Nudge, &Shortcuts::SHIFT_UP, 0, -10},
        {KEY_DOWN, shift, Nudge, &Shortcuts::SHIFT_DOWN, 0, 10},
        {KEY_LEFT, shiftCtrl, Nudge, &Shortcuts::SHIFT_LEFT, -10, 0},
        {KEY_RIGHT, shiftCtrl, Nudge, &Shortcuts::SHIFT_RIGHT, 10, 0},
        {KEY_UP, shiftCtrl, Nudge, &Shortcuts::SHIFT_UP, 0, -10},
        {KEY_DOWN, shiftCtrl, Nudge, &Shortcuts::SHIFT_DOWN, 0, 10},
        {KEY_A, ctrl, SelectAll, &Shortcuts::CTRL_A},
        {KEY_Z, ctrl, Undo, &Shortcuts::CTRL_Z},
        {KEY_Y, ctrl, Redo, &Shortcuts::CTRL_Y},
        {KEY_C, ctrl, Copy, &Shortcuts::CTRL_C},
        {KEY_V, ctrl, Paste, &Shortcuts::CTRL_V},
        {KEY_X, ctrl, Cut, &Shortcuts::CTRL_X},
        {KEY_G, ctrl, Group, nullptr},
        {KEY_B, ctrl, Bold, &Shortcuts::CTRL_B},
        {KEY_I, ctrl, Italic, &Shortcuts::CTRL_I},
        {KEY_U, ctrl, Underline, &Shortcuts::CTRL_U},
        {KEY_NUMPAD_MINUS, ctrl, DecreaseFontSize, &Shortcuts::CTRL_LT},
        {KEY_COMMA, ctrl, DecreaseFontSize, &Shortcuts::CTRL_LT},
        {KEY_MINUS, ctrl, DecreaseFontSize, &Shortcuts::CTRL_GRAY_MINUS},
        {KEY_NUMPAD_PLUS, ctrl, IncreaseFontSize, &Shortcuts::CTRL_GT},
        {KEY_EQUALS, ctrl, IncreaseFontSize, &Shortcuts::CTRL_PLUS},
        {KEY_PERIOD, ctrl, IncreaseFontSize, &Shortcuts::CTRL_GRAY_PLUS},
        {KEY_BACKSPACE, none, Delete, &Shortcuts::BACKSPACE},
        {KEY_DELETE, none, Delete, &Shortcuts::DELETE},
        {KEY_ESCAPE, none, Escape, &Shortcuts::ESCAPE},
        {KEY_LEFT, none, MoveOrStepSlide, &Shortcuts::LEFT, -1, 0},
        {KEY_RIGHT, none, MoveOrStepSlide, &Shortcuts::RIGHT, 1, 0},
        {KEY_UP, none, MoveOrStepSlide, &Shortcuts::UP, 0, -1},
        {KEY_DOWN, none, MoveOrStepSlide, &Shortcuts::DOWN, 0, 1},
    };
    return table;
}

const EditorKeyMap::Binding* EditorKeyMap::find(uint32_t key, bool shift, bool ctrl)
{
    const Modifiers held = modifiers(shift, ctrl);
    for (const auto& binding : bindings())
        if (binding.key == key && binding.modifiers == held)
            return &binding;
    // Any other key types into the selected text: without modifiers every key, with Shift a character.
    static const Binding typing{0, Modifiers::None, Action::TypeText, nullptr};
    static const Binding shiftedTyping{0, Modifiers::Shift, Action::TypeCharacter, nullptr};
    if (held == Modifiers::None)
        return &typing;
    return held == Modifiers::Shift ? &shiftedTyping : nullptr;
}

}  // namespace riaFramework::controllers
