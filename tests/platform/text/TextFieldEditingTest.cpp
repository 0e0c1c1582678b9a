#include "TextFieldTestSupport.h"

#include "support/display/InputInjector.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextFieldType.h"

#include <gtest/gtest.h>

using platform::display::Keyboard;
using platform::runtime::KeyboardEvent;
using platform::text::TextField;

namespace {

class TextFieldEditing : public testing::Test {
protected:
    void SetUp() override
    {
        stage = std::make_shared<platform::display::Stage>(400, 300);
        field = texttest::field("");
        field->setType(platform::text::TextFieldType::INPUT);
        field->setX(10);
        field->setY(20);
        field->setWidth(300);
        field->setHeight(40);
        stage->addChild(field);
        changes = 0;
        field->addEventListener(TextField::CHANGE, [this](platform::core::Event&) { ++changes; });
        stage->setFocus(field);
    }

    void type(const std::string& text)
    {
        for (char c : text)
            input().key(c >= 'a' && c <= 'z' ? Keyboard::A + (c - 'a') : static_cast<uint32_t>(c),
                static_cast<uint32_t>(static_cast<unsigned char>(c)));
    }
    test::InputInjector input() { return test::InputInjector(stage); }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<TextField> field;
    int changes = 0;
};

}  // namespace

TEST_F(TextFieldEditing, TypingBackspaceDeleteAndArrows)
{
    type("helo");
    EXPECT_EQ(field->text(), "helo");
    EXPECT_EQ(changes, 4);
    input().key(Keyboard::LEFT).key(Keyboard::LEFT);
    EXPECT_EQ(field->caretIndex(), 2);
    type("l");
    EXPECT_EQ(field->text(), "hello");
    input().key(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "helo");
    EXPECT_EQ(field->caretIndex(), 2);
    input().key(Keyboard::DELETE_KEY);
    EXPECT_EQ(field->text(), "heo");
    input().key(Keyboard::HOME).key(Keyboard::DELETE_KEY);
    EXPECT_EQ(field->text(), "eo");
    input().key(Keyboard::END).key(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "e");
    EXPECT_EQ(changes, 9);
    // Moving the caret is no edit.
    input().key(Keyboard::LEFT).key(Keyboard::RIGHT);
    EXPECT_EQ(changes, 9);
    // Backspace at the start and Delete at the end change nothing.
    input().key(Keyboard::HOME).key(Keyboard::BACKSPACE);
    input().key(Keyboard::END).key(Keyboard::DELETE_KEY);
    EXPECT_EQ(field->text(), "e");
    EXPECT_EQ(changes, 9);
}

TEST_F(TextFieldEditing, ShiftArrowsSelectAndTypingReplacesTheSelection)
{
    type("abcd");
    input().key(Keyboard::LEFT, 0, KeyboardEvent::SHIFT).key(Keyboard::LEFT, 0, KeyboardEvent::SHIFT);
    EXPECT_EQ(field->selectionBeginIndex(), 2);
    EXPECT_EQ(field->selectionEndIndex(), 4);
    type("x");
    EXPECT_EQ(field->text(), "abx");
    input().key(Keyboard::A, 'a', KeyboardEvent::CONTROL);
    EXPECT_EQ(field->selectionBeginIndex(), 0);
    EXPECT_EQ(field->selectionEndIndex(), 3);
    input().key(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "");
}

TEST_F(TextFieldEditing, MaxCharsRestrictAndMultiline)
{
    field->setMaxChars(3);
    field->setRestrict("a-c0-9");
    type("a1zb9");
    EXPECT_EQ(field->text(), "a1b");
    EXPECT_EQ(changes, 3);

    field->setText("");
    field->setMaxChars(0);
    field->setRestrict("^aeiou");
    type("education");
    EXPECT_EQ(field->text(), "dctn");

    field->setRestrict("");
    input().key(Keyboard::ENTER, 13);
    EXPECT_EQ(field->text(), "dctn");  // single line: Enter types nothing
    field->setMultiline(true);
    input().key(Keyboard::ENTER, 13);
    type("x");
    EXPECT_EQ(field->text(), "dctn\rx");
    EXPECT_EQ(field->numLines(), 2);
    input().key(Keyboard::UP);
    EXPECT_LE(field->caretIndex(), 1);
}

TEST_F(TextFieldEditing, TypedTextTakesTheFormatAtTheCaret)
{
    field->setHtmlText(R"(<FONT FACE="Arial" SIZE="26" COLOR="#ff0000">ab</FONT>)");
    field->setSelection(2, 2);
    type("c");
    EXPECT_EQ(field->getTextFormat(2, 3).size, 26);
    EXPECT_EQ(field->getTextFormat(2, 3).color, 0xFF0000u);
}

TEST_F(TextFieldEditing, OnlyAFocusedInputFieldTakesKeys)
{
    stage->setFocus(nullptr);
    type("a");
    EXPECT_EQ(field->text(), "");
    stage->setFocus(field);
    field->setType(platform::text::TextFieldType::DYNAMIC);
    type("a");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(changes, 0);
    field->setText("code");  // changes by code send no "change"
    EXPECT_EQ(changes, 0);
}

TEST_F(TextFieldEditing, PressingPlacesTheCaretAndTakesFocus)
{
    field->setText("Hello world");
    stage->setFocus(nullptr);
    const auto box = field->getCharBoundaries(6);  // "w"
    ASSERT_TRUE(box);
    input().click(10 + box->x + 1, 20 + box->y + box->height / 2);
    EXPECT_EQ(stage->focus(), field);
    EXPECT_EQ(field->caretIndex(), 6);
    // Dragging selects.
    const auto end = field->getCharBoundaries(10);
    input().drag(10 + box->x + 1, 20 + box->y + 5, 10 + end->right() - 1, 20 + end->y + 5);
    EXPECT_EQ(field->selectionBeginIndex(), 6);
    EXPECT_EQ(field->selectionEndIndex(), 11);
}
