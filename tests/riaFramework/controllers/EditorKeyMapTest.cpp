/*
 * Checks the table that turns a key with its Shift and Ctrl state into an editor action. A lookup
 * gives a binding with an action, an optional gate name and a movement step, or null when the
 * chord does nothing. One test looks up sample chords, including those that fall back to typing;
 * the other walks the whole table for repeated chords and unknown gate names.
 */
#include "riaFramework/controllers/EditorKeyMap.h"

#include "platform/display/Keyboard.h"
#include "riaFramework/enums/Shortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using riaFramework::controllers::EditorKeyMap;
using Action = EditorKeyMap::Action;
using riaFramework::enums::Shortcuts;
using Key = platform::display::Keyboard;

TEST(EditorKeyMap, EachKeyAndModifierStateTakesItsActionBehindItsGate)
{
    struct Case {
        uint32_t key;
        bool shift, ctrl;
        Action action;
        std::string gate;  // empty: not gated
        // Rows that leave these out also check that their binding carries no movement.
        double dx = 0, dy = 0;
    };
    // Vertical steps grow downwards: Shift+Down is 10 and plain Up is -1. The Shift+Down row also
    // holds Ctrl, which must not stop the nudge.
    const Case cases[] = {
        {'G', true, true, Action::Ungroup, ""},
        {'G', false, true, Action::Group, ""},
        {Key::LEFT, true, false, Action::Nudge, "shift+left", -10, 0},
        {Key::DOWN, true, true, Action::Nudge, "shift+down", 0, 10},
        {Key::RIGHT, false, false, Action::MoveOrStepSlide, "right", 1, 0},
        {Key::UP, false, false, Action::MoveOrStepSlide, "up", 0, -1},
        {'A', false, true, Action::SelectAll, "ctrl+a"},
        {'Z', false, true, Action::Undo, "ctrl+z"},
        {'Y', false, true, Action::Redo, "ctrl+y"},
        {'X', false, true, Action::Cut, "ctrl+x"},
        {'U', false, true, Action::Underline, "ctrl+u"},
        // The numeric-pad minus answers to "ctrl+<", as the comma key does.
        {Key::NUMPAD_SUBTRACT, false, true, Action::DecreaseFontSize, "ctrl+<"},
        {Key::COMMA, false, true, Action::DecreaseFontSize, "ctrl+<"},
        {Key::MINUS, false, true, Action::DecreaseFontSize, "ctrl+gray-"},
        {Key::NUMPAD_ADD, false, true, Action::IncreaseFontSize, "ctrl+>"},
        {Key::EQUAL, false, true, Action::IncreaseFontSize, "ctrl++"},
        {Key::PERIOD, false, true, Action::IncreaseFontSize, "ctrl+gray+"},
        {Key::BACKSPACE, false, false, Action::Delete, "backspace"},
        {Key::DELETE_KEY, false, false, Action::Delete, "delete"},
        {Key::ESCAPE, false, false, Action::Escape, "escape"},
        // Keys bound to nothing type into the selected text: every key plain, a character with Shift.
        {'H', false, false, Action::TypeText, ""},
        {'G', false, false, Action::TypeText, ""},
        {'H', true, false, Action::TypeCharacter, ""},
        {Key::ESCAPE, true, false, Action::TypeCharacter, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift << " ctrl " << c.ctrl);
        const auto* binding = EditorKeyMap::find(c.key, c.shift, c.ctrl);
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(binding->action, c.action);
        // The gate may be unset, so it is read only when present and otherwise compared as an
        // empty string.
        EXPECT_EQ(binding->gate ? *binding->gate : std::string(), c.gate);
        EXPECT_EQ(binding->dx, c.dx);
        EXPECT_EQ(binding->dy, c.dy);
    }
    // With Ctrl held a key bound to nothing does nothing, with or without Shift.
    for (auto [shift, key] : {std::pair{false, uint32_t('H')}, {true, uint32_t('H')}, {true, 'Z'},
             {true, Key::ESCAPE}})
        EXPECT_EQ(EditorKeyMap::find(key, shift, true), nullptr) << key << " shift " << shift;
}

TEST(EditorKeyMap, BindsEachChordOnceAndGatesOnlyByNamesOfTheEnableMap)
{
    std::set<std::pair<uint32_t, EditorKeyMap::Modifiers>> chords;
    // A set, because several keys may share a gate: comma and the numeric-pad minus both use
    // "ctrl+<", which must count once.
    std::set<std::string> gates;
    for (const auto& binding : EditorKeyMap::bindings()) {
        // Insertion reports false when the same key and modifiers are already there, which exposes
        // a chord bound twice.
        EXPECT_TRUE(chords.insert({binding.key, binding.modifiers}).second) << binding.key;
        if (!binding.gate)
            continue;
        gates.insert(*binding.gate);
        EXPECT_NE(std::find(Shortcuts::names.begin(), Shortcuts::names.end(), *binding.gate), Shortcuts::names.end())
            << *binding.gate;
    }
    // Every name but "ctrl+-" gates some key.
    EXPECT_EQ(gates.size(), Shortcuts::names.size() - 1);
    // The count alone would also hold if some other name were the one left out, so this pins down
    // which it is.
    EXPECT_EQ(gates.count(Shortcuts::CTRL_MINUS), 0u);
}

}  // namespace
