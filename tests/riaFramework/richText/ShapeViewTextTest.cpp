/*
 * Drives text views on a test canvas through their controller and inner text field, and checks
 * that the shape's markup, the field's text and the undo history stay in step. The usual path is
 * to place a box, start an edit, change the field, send a key release and finish the edit, after
 * which the command manager holds at most one new step. Further tests cover caret, keys, layout,
 * border, snapshot timing and drawn pixels, with time moved by the base fixture's clock. Fonts and
 * two view switches are process-wide, so the fixture sets them before a test and puts them back
 * afterwards.
 */
#include "riaFramework/views/base/ViewTestSupport.h"

#include "FontFixture.h"
#include "support/display/ImageCompare.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/PointerEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/controllers/RichTextViewEditorController.h"
#include "riaFramework/controllers/ShapeViewTextController.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/richText/RichTextView.h"
#include "riaFramework/utils/BitmapReplacement.h"
#include "riaFramework/utils/TextUtils.h"
#include "riaFramework/views/shapes/ShapeViewText.h"
#include "riaFramework/views/shapes/ShapeViewTextConstants.h"

#include <gmock/gmock.h>

using foundation::riaFramework::commands::CommandManager;
using platform::runtime::KeyboardEvent;
using riaFramework::data::ShapeTextBox;
using riaFramework::events::TextFormatEvent;
using riaFramework::views::shapes::ShapeViewText;
using riaFramework::views::shapes::ShapeViewTextConstants;
using testing::ElementsAre;

namespace {

// Wraps the text in one left-aligned paragraph with one font. The inner part goes in unescaped, so
// a caller can pass tags: legacy("<B>a</B>") gives a bold a inside the FONT element.
std::string legacy(const std::string& inner, int size = 17)
{
    return "<P ALIGN=\"left\"><FONT FACE=\"Sans\" SIZE=\"" + std::to_string(size) + "\" COLOR=\"#000000\">" + inner
        + "</FONT></P>";
}

// Adds a registered font, known switch settings and a command manager to the canvas, clock and
// rendering that the base fixture supplies. The clean-up is in the destructor, so it also runs
// when a failed ASSERT leaves a test early.
class ShapeViewTextTest : public viewtest::ViewTest {
protected:
    ShapeViewTextTest()
    {
        // The family name registered here must be the FACE that legacy() writes; otherwise the
        // markup would ask for a font the registry does not have under that name.
        const std::string bytes = fonttest::readFile(fonttest::liberation("LiberationSans-Regular.ttf"));
        platform::text::FontRegistry::instance().registerFont(
            "Sans", "regular", "embedded", std::vector<uint8_t>(bytes.begin(), bytes.end()));
        // Both switches are static. Tests that need one turn it on in their own body, before they
        // create a view, and leave turning it off to the destructor.
        ShapeViewTextConstants::MOBILE_MODE = false;
        ShapeViewText::USE_BITMAP_REPLACEMENT = false;
    }
    ~ShapeViewTextTest() override
    {
        // Without these four resets, a switch or font left by one test would carry over into the
        // next test of the same process.
        ShapeViewTextConstants::MOBILE_MODE = false;
        ShapeViewText::USE_BITMAP_REPLACEMENT = false;
        riaFramework::managers::FontManager::resetInstance();
        platform::text::FontRegistry::instance().clear();
    }

    // A text box view on the canvas, as the view factory and the editor control make it.
    std::shared_ptr<ShapeViewText> place(const std::shared_ptr<ShapeTextBox>& box, const std::string& markup)
    {
        // The box gets the view as its target before the view gets the box, so later changes reach
        // in both directions. The markup is set through the view once the shape is known, which
        // also writes it to the box. The command manager comes last; until a controller has one,
        // startEditing() does nothing.
        auto view = ShapeViewText::create();
        box->setGraphicsTargets({view});
        view->setShape(box);
        view->setHtmlText(markup);
        canvas->addChild(view);
        view->controller()->setCommandManager(commands);
        return view;
    }
    // A stroke weight of 0 means no stroke: the flag is false and the stroke pointer is null. Flag
    // and pointer are set from the same comparison so that they cannot disagree.
    static std::shared_ptr<ShapeTextBox> textBox(double x = 10, double y = 20, double w = 160, double h = 60,
        double strokeWeight = 0)
    {
        auto box = std::make_shared<ShapeTextBox>(x, y, w, h);
        box->setFill(std::make_shared<platform::vector::SolidFill>(0x0000FF));
        box->setHasStroke(strokeWeight > 0);
        box->setStroke(strokeWeight > 0 ? std::make_shared<platform::vector::SolidStroke>(0x000000, 1, strokeWeight)
                                        : nullptr);
        return box;
    }
    // Changes the field directly, at the caret or over the selection, then sends the key release
    // that would end a real keystroke. The release makes the controllers report the format to the
    // view. Its key code has no bearing on the text inserted.
    static void type(const std::shared_ptr<ShapeViewText>& view, const std::string& text)
    {
        auto& field = *view->richTextView();
        field.replaceSelectedText(text);
        field.dispatchEvent(KeyboardEvent::make(KeyboardEvent::KEY_UP, 65));
    }

    // Shared by the controllers of the views placed in one test, so two views in a test write to
    // the same history.
    std::shared_ptr<CommandManager> commands = std::make_shared<CommandManager>(nullptr);
};

}  // namespace

// Runs three edits on one box: one without a change, one with typed text and one with a style
// alone. The first still announces its start and finish but leaves nothing to undo.
TEST_F(ShapeViewTextTest, AnEditIsOneUndoStepOnlyWhenTextOrStyleChanged)
{
    auto box = textBox();
    auto view = place(box, legacy("Hello"));
    auto& controller = *view->controller();
    std::vector<std::string> editing;
    // One list takes both event types, so the check below covers their order as well as their
    // number.
    for (const auto* t : {&TextFormatEvent::START_EDITING, &TextFormatEvent::FINISH_EDITING})
        view->addEventListener(*t, [&](platform::core::Event& e) { editing.push_back(e.type()); });

    // Nothing changed: no step.
    controller.startEditing(-1, -1);
    EXPECT_TRUE(controller.selectable());
    controller.finishEditing();
    EXPECT_FALSE(commands->isUndoable());
    EXPECT_THAT(editing, ElementsAre("startEditing", "finishEditing"));
    controller.finishEditing();  // not editing: nothing more
    EXPECT_EQ(editing.size(), 2u);

    // Typed text: one step; undo brings the markup back in the field and in the shape.
    const std::string before = box->htmlText();
    controller.startEditing(-1, -1);
    // The edit began with the caret behind the last character, so the text is appended: "Hello"
    // becomes "Hello world".
    type(view, " world");
    EXPECT_EQ(view->richTextView()->text(), "Hello world");
    // The shape has the new text while the edit is still open. Comparing the text without its tags
    // keeps the check independent of how the field writes its markup.
    EXPECT_EQ(riaFramework::utils::TextUtils::getTextFromHmlText(box->htmlText()), "Hello world");
    controller.finishEditing();
    ASSERT_TRUE(commands->isUndoable());
    ASSERT_TRUE(commands->undo());
    EXPECT_EQ(view->richTextView()->text(), "Hello");
    // The whole markup is compared here, not just the text, so undo must also restore the
    // formatting as it was.
    EXPECT_EQ(box->htmlText(), before);
    ASSERT_TRUE(commands->redo());
    EXPECT_EQ(view->richTextView()->text(), "Hello world");

    // Only a style: one more step.
    commands->reset();
    // The redo above left a step that could be undone. The reset drops it, so isUndoable() below
    // speaks for this edit alone.
    controller.startEditing(-1, -1);
    // Covers "Hello" out of "Hello world". The text stays the same, so the step recorded at the
    // end can come from the underline alone.
    view->richTextView()->setSelection(0, 5);
    controller.applyStyle("underline", platform::core::Variant(true));
    controller.finishEditing();
    EXPECT_TRUE(commands->isUndoable());
    ASSERT_TRUE(commands->undo());
    EXPECT_EQ(view->richTextView()->getTextFormat(0, 5).underline, false);
}

// The point given to startEditing() decides the caret index. The pair (-1, -1) stands for no point
// and puts the caret behind the last character, here at 5.
TEST_F(ShapeViewTextTest, CaretPlacementAtTheStartOfAnEdit)
{
    auto view = place(textBox(), legacy("Hello"));
    auto& field = *view->richTextView();
    view->controller()->startEditing(-1, -1);
    EXPECT_EQ(field.caretIndex(), 5);
    view->controller()->finishEditing();
    // No character under the point: the start.
    view->controller()->startEditing(150, 55);
    // The point is in the field's own coordinates, so (150, 55) lies near the lower right corner
    // of the 160 by 60 field, well away from the one short word.
    EXPECT_EQ(field.caretIndex(), 0);
    view->controller()->finishEditing();
    // On a character: just after it.
    const auto e = field.getCharBoundaries(1);
    // Stops the test when the character has no boundaries, since the next line reads through the
    // result.
    ASSERT_TRUE(e);
    // Character 1 is the "e", and the caret goes behind it, to 2, although the point is near its
    // left edge. Adding 1 before the cast keeps the whole number inside the glyph: an edge at 13.4
    // gives 14, where a plain cast would give 13 and hit the "H".
    view->controller()->startEditing(static_cast<int32_t>(e->x + 1), static_cast<int32_t>(e->y + e->height / 2));
    EXPECT_EQ(field.caretIndex(), 2);
}

// Key events are sent to the field and counted on the canvas, which sees those that bubble up. A
// key the field handles must stop there, or the canvas could act on it a second time, for instance
// by moving the shape with an arrow key.
TEST_F(ShapeViewTextTest, KeysTheFieldUsesNeverReachTheCanvasWhileEscapeFinishesAndTravelsOn)
{
    auto view = place(textBox(), legacy("Hello"));
    auto& field = *view->richTextView();
    std::vector<uint32_t> reached;
    canvas->addEventListener(KeyboardEvent::KEY_DOWN, [&](platform::core::Event& e) {
        reached.push_back(static_cast<KeyboardEvent&>(e).keyCode());
    });
    view->controller()->startEditing(-1, -1);
    // Insert, the four arrows, backspace, delete and space, sent without a modifier.
    for (uint32_t code : {45u, 37u, 38u, 39u, 40u, 8u, 46u, 32u})
        field.dispatchEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, code));
    // The letters A, Z, X, C, V and Y with Control held: select all, undo, cut, copy, paste and
    // redo.
    for (uint32_t code : {65u, 90u, 88u, 67u, 86u, 89u})
        field.dispatchEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, code, 0, KeyboardEvent::CONTROL));
    EXPECT_TRUE(reached.empty());
    // Plain letters and shortcuts the field does not use travel on.
    field.dispatchEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, 90));
    // The modifier and the letter decide together: Z passed without Control just above but was
    // held back with it, and Control with S is not among the field's shortcuts.
    field.dispatchEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, 83, 0, KeyboardEvent::CONTROL));
    // Escape goes last because it ends the edit; a key sent after it would meet a field that is no
    // longer being edited.
    field.dispatchEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, 27));
    EXPECT_THAT(reached, ElementsAre(90u, 83u, 27u));
    EXPECT_FALSE(view->controller()->selectable());
}

// In mobile mode the first edit of a view clears the field. The undo step must therefore keep the
// markup from before the clearing, not the empty text that the typing started from.
TEST_F(ShapeViewTextTest, MobileFirstEditStartsEmptyAndUndoReturnsToTheTextShownBefore)
{
    ShapeViewTextConstants::MOBILE_MODE = true;
    auto box = textBox();
    auto view = place(box, legacy("Shown before"));
    const std::string before = box->htmlText();
    view->controller()->startEditing(-1, -1);
    auto& field = *view->richTextView();
    EXPECT_EQ(field.text(), "");
    // The size is the view's own setting and not the 17 of the shown markup. The second view
    // below, given 40, starts its edit with 40.
    EXPECT_EQ(field.defaultTextFormat().size, 26);
    type(view, "New");
    view->controller()->finishEditing();
    EXPECT_EQ(field.text(), "New");
    ASSERT_TRUE(commands->undo());
    EXPECT_EQ(field.text(), "Shown before");
    EXPECT_EQ(box->htmlText(), before);

    // Only the first edit of a view starts empty; a changed size is taken.
    view->controller()->startEditing(-1, -1);
    EXPECT_EQ(field.text(), "Shown before");
    view->controller()->finishEditing();
    auto other = place(textBox(), legacy("Other"));
    // This view has not been edited yet, so its first edit still clears the field. The size has to
    // be set before that edit starts.
    other->setNewFontSize(40);
    other->controller()->startEditing(-1, -1);
    EXPECT_EQ(other->richTextView()->defaultTextFormat().size, 40);
    // Leaving the emptied box as it is still counts: undo shows the text again.
    other->controller()->finishEditing();
    // Both views share one history. The second view's edit is the latest step, so that is the one
    // taken back.
    ASSERT_TRUE(commands->undo());
    EXPECT_EQ(other->richTextView()->text(), "Other");
}

// Covers two decisions made in setShape(): whether the shape gets a border view, and where the
// border's model lies for a given stroke weight. No canvas or command manager is needed for
// either.
TEST_F(ShapeViewTextTest, BorderOnlyForBoxesAndFlowBubblesPlacedAroundTheStroke)
{
    using namespace riaFramework::data::bubbles;
    struct Case {
        std::string name;
        std::shared_ptr<ShapeTextBox> shape;
        bool border;
    };
    const std::vector<Case> cases = {
        {"speech", std::make_shared<ShapeSpeakBubble>(10, 20, 100, 50), false},
        {"scream", std::make_shared<ShapeScreamBubble>(10, 20, 100, 50), false},
        {"thought", std::make_shared<ShapeThoughtBubble>(10, 20, 100, 50), false},
        {"text box", textBox(10, 20, 100, 50), true},
        {"flow speech", std::make_shared<tlf::ShapeSpeakBubbleTLF>(10, 20, 100, 50), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = ShapeViewText::create();
        view->setShape(c.shape);
        EXPECT_EQ(view->borderView() != nullptr, c.border);
    }

    struct Geometry {
        double weight;
        double x, y, width, height;
    };
    // Both rows fit the same sums: position + 1 - weight / 2 and size - 2 + weight. Weight 3 gives
    // x = 10 + 1 - 1.5 = 9.5 and width = 100 - 2 + 3 = 101; weight 0 gives 11 and 98. These values
    // are exact in binary, so EXPECT_EQ can be used on them.
    for (const auto& g : {Geometry{3, 9.5, 19.5, 101, 51}, Geometry{0, 11, 21, 98, 48}}) {
        SCOPED_TRACE(g.weight);
        auto box = textBox(10, 20, 100, 50, g.weight);
        box->setPatternType(3);
        auto view = ShapeViewText::create();
        view->setShape(box);
        const auto& border = *view->borderModel();
        EXPECT_EQ(border.x(), g.x);
        EXPECT_EQ(border.y(), g.y);
        EXPECT_EQ(border.width(), g.width);
        EXPECT_EQ(border.height(), g.height);
        // The border is drawn above the text, so a fill of its own would cover what is beneath it.
        EXPECT_FALSE(border.fill());
        EXPECT_TRUE(border.effects().empty());
        // The box has a pattern in both rows, but a decorator is expected just where there is a
        // stroke to decorate.
        EXPECT_EQ(border.decorators().size(), g.weight > 0 ? 1u : 0u);
    }
}

TEST_F(ShapeViewTextTest, FieldFollowsTheBoxOrTheBubblesInnerRectangle)
{
    auto box = textBox(10, 20, 100, 50);
    auto view = place(box, legacy("Hi"));
    auto& field = *view->richTextView();
    EXPECT_EQ(field.x(), 10);
    EXPECT_EQ(field.y(), 20);
    EXPECT_EQ(field.width(), 100);
    EXPECT_EQ(field.height(), 50);
    box->setWidth(120);
    // Passes the new width on to the box's view; the field must then be 120 wide, not 100.
    viewtest::ViewTest::update(box);
    EXPECT_EQ(field.width(), 120);

    // A flow thought bubble not yet drawn has no inner rectangle: the whole bounds.
    auto thought = std::make_shared<riaFramework::data::bubbles::tlf::ShapeThoughtBubbleTLF>(30, 40, 80, 60);
    auto bubbleView = ShapeViewText::create();
    bubbleView->setShape(thought);
    // The expected values are read from bounds() instead of repeating the constructor's numbers,
    // so the check holds however the bubble works out its bounds.
    const auto bounds = thought->bounds();
    EXPECT_EQ(bubbleView->richTextView()->x(), bounds.x);
    EXPECT_EQ(bubbleView->richTextView()->width(), bounds.width);
}

TEST_F(ShapeViewTextTest, MarkupStaysEqualBetweenFieldAndShape)
{
    auto box = textBox();
    auto view = place(box, legacy("One"));
    EXPECT_EQ(box->htmlText(), view->htmlText());
    // The other direction: markup set on the shape must reach the field through the box's graphics
    // targets.
    box->setHtmlText(legacy("Two"));
    EXPECT_EQ(view->richTextView()->text(), "Two");
    EXPECT_EQ(view->textToSpeech(), "Two");
    // A format report on the field reaches the view's listeners with the shape already updated.
    std::string seen;
    view->addEventListener(TextFormatEvent::TEXT_FORMAT_CHANGE, [&](platform::core::Event&) { seen = box->htmlText(); });
    // The range 0 to 3 is the whole of "Two". No key is released here, so the report is raised by
    // hand on the next line.
    view->richTextView()->replaceText(0, 3, "Three");
    view->richTextView()->raiseTextFormatChange();
    // The markup was copied inside the listener. An empty text would mean the report did not
    // arrive, and "Two" that the shape was written too late.
    EXPECT_EQ(riaFramework::utils::TextUtils::getTextFromHmlText(seen), "Three");
    EXPECT_TRUE(view->startText().has_value());
}

TEST_F(ShapeViewTextTest, ResetStyleClearsBoldItalicAndUnderlineEverywhere)
{
    auto view = place(textBox(), legacy("<B>a</B><I>b</I><U>c</U>"));
    auto& field = *view->richTextView();
    // An empty selection between "a" and "b". The reset has to reach the three differently styled
    // letters, not just a selected range, and it works here without an open edit.
    field.setSelection(1, 1);
    view->controller()->resetStyle();
    const auto whole = field.getTextFormat();
    EXPECT_EQ(whole.bold, false);
    EXPECT_EQ(whole.italic, false);
    EXPECT_EQ(whole.underline, false);
}

TEST_F(ShapeViewTextTest, WithBitmapReplacementTheSnapshotReturns250msAfterAnEdit)
{
    ShapeViewText::USE_BITMAP_REPLACEMENT = true;
    auto view = place(textBox(), legacy("Snapshot"));
    view->switchToBitmap();
    ASSERT_TRUE(view->isBitmapUsed());
    view->controller()->startEditing(-1, -1);
    // Starting an edit must show the live field at once, as the snapshot would not follow the
    // typing.
    EXPECT_FALSE(view->isBitmapUsed());
    view->controller()->finishEditing();
    // The two steps test both sides of the limit: after 249 ms the live field is still shown, and
    // one more millisecond makes 250 and brings the snapshot back.
    clock.advance(249);
    EXPECT_FALSE(view->isBitmapUsed());
    clock.advance(1);
    EXPECT_TRUE(view->isBitmapUsed());
    view->switchFromBitmap();
}

TEST_F(ShapeViewTextTest, DrawsFillTextAndTheBorderAboveIt)
{
    auto box = textBox(10, 20, 160, 60, 4);
    auto view = place(box, legacy("Wide WWW text", 24));
    update(box, true);
    // Runs work that was put off until later, so that the picture is taken of the finished
    // drawing.
    clock.runDeferred();
    auto image = render();
    // The stroke's border on the left edge, the blue fill inside, dark text ink on the fill.
    EXPECT_TRUE(test::pixelIs(*image, 10, 50, 0xFF000000, 8));
    EXPECT_TRUE(test::pixelIs(*image, 160, 70, 0xFF0000FF, 8));
    // Counts pixels whose red and green are 0 and whose blue is below 0x60; with red or green
    // present the number would be at least 0x000100. The fill, 0x0000FF, is not counted. The area
    // starts at (14, 22), clear of the stroke, which ends near x = 11 and y = 21, so the count is
    // the text's own ink.
    int ink = 0;
    for (int y = 22; y < 50; ++y)
        for (int x = 14; x < 160; ++x)
            if ((image->getPixel32(x, y) & 0xFFFFFF) < 0x000060)
                ++ink;
    EXPECT_GT(ink, 50);
}

// Checks that the rotation is applied to the border a single time. Turned twice, 45 degrees would
// become 90, and a square would look upright again.
TEST_F(ShapeViewTextTest, ATurnedBoxHasItsBorderTurnedOnce)
{
    auto box = textBox(70, 45, 60, 60, 3);
    box->setRotation(45);
    // Empty text, so the black pixels counted below come from the border and not from letters.
    auto view = place(box, legacy(""));
    update(box, true);
    clock.runDeferred();
    auto image = render();
    // A diamond: its top corner is drawn, the upright square's corner is not.
    EXPECT_GT(test::countPixels(*image, 0xFF000000, 40), 100);
    // The box is centred on (100, 75) with half a diagonal of 30 * 1.414, about 42, so the turned
    // corner lies near y = 33. The next sample lies on the left edge that an upright square would
    // have, and must be white.
    EXPECT_TRUE(test::pixelIs(*image, 100, 34, 0xFF000000, 60));
    EXPECT_TRUE(test::pixelIs(*image, 70, 47, 0xFFFFFFFF, 8));
}

TEST_F(ShapeViewTextTest, TextControllerWiresTheFieldToTheViewAndTheFirstCommandManager)
{
    auto box = textBox();
    // Built by hand and not with place(), because the state before a command manager is set is
    // part of the test.
    auto view = ShapeViewText::create();
    box->setGraphicsTargets({view});
    view->setShape(box);
    view->setHtmlText(legacy("Hi"));
    canvas->addChild(view);
    auto& controller = *view->controller();
    // No command manager yet: no editing.
    controller.startEditing(-1, -1);
    EXPECT_FALSE(controller.selectable());
    EXPECT_FALSE(view->richTextView()->controller());

    controller.setCommandManager(commands);
    // The first command manager gives the field its editor. A later manager replaces the one the
    // view's controller reports but leaves this editor in place, so edits still go to the first
    // manager's history.
    auto editor = view->richTextView()->controller();
    ASSERT_TRUE(editor);
    auto later = std::make_shared<CommandManager>(nullptr);
    controller.setCommandManager(later);
    EXPECT_EQ(view->richTextView()->controller(), editor);
    EXPECT_EQ(controller.commandManager(), later);

    // The field's events are the view's; a press on the field stops there only while it is edited.
    std::vector<std::string> onView;
    for (const auto* t : {&TextFormatEvent::START_EDITING, &TextFormatEvent::FINISH_EDITING,
             &TextFormatEvent::TEXT_FORMAT_CHANGE})
        view->addEventListener(*t, [&](platform::core::Event& e) { onView.push_back(e.type()); });
    int presses = 0;
    canvas->addEventListener(platform::display::PointerEvent::POINTER_DOWN, [&](platform::core::Event&) { ++presses; });
    auto press = [&] {
        view->richTextView()->dispatchEvent(
            platform::display::PointerEvent::make(platform::display::PointerEvent::POINTER_DOWN));
    };
    press();
    controller.startEditing(-1, -1);
    // The press before the edit reached the canvas and this one must not, which is why the count
    // below is 1.
    press();
    type(view, "!");
    controller.finishEditing();
    EXPECT_EQ(presses, 1);
    // Key release: two reports (reading the styles, then the report); the recorded edit reports once more.
    EXPECT_THAT(onView, ElementsAre("startEditing", "textFormatChange", "textFormatChange", "textFormatChange",
                            "finishEditing"));
    // The edit went to the first manager's history.
    EXPECT_TRUE(commands->isUndoable());
    EXPECT_FALSE(later->isUndoable());
}

// A recorded step keeps the field alive after its view is gone. Undo and redo must still work on
// it, and events sent to it must find no listener that belongs to a destroyed object.
TEST_F(ShapeViewTextTest, TheFieldMayOutliveItsViewInTheUndoHistory)
{
    auto box = textBox();
    std::shared_ptr<riaFramework::richText::RichTextView> field;
    {
        auto view = place(box, legacy("Kept"));
        // A second owner of the field, kept outside the block so that it can be examined once the
        // view is gone.
        field = view->richTextView();
        view->controller()->startEditing(-1, -1);
        type(view, " on");
        view->controller()->finishEditing();
        view->controller()->startEditing(-1, -1);  // left open when the view goes
        // Takes the view off the canvas; the closing brace then ends the local pointer. The open
        // edit is left without a finish on purpose, as the harder case for the clean-up.
        canvas->removeChild(view);
    }
    // The listeners of the view and its controllers are gone with them: nothing reaches freed objects.
    ASSERT_TRUE(commands->undo());
    EXPECT_EQ(field->text(), "Kept");
    // These are events that the view and its controllers listened to while they lived. A listener
    // left behind would be called here.
    field->dispatchEvent(KeyboardEvent::make(KeyboardEvent::KEY_UP, 65));
    field->dispatchEvent(platform::display::PointerEvent::make(platform::display::PointerEvent::POINTER_DOWN));
    field->raiseTextStartEditing();
    // The field does not keep its editor alive; the editor went with the view's side.
    EXPECT_FALSE(field->controller());
    ASSERT_TRUE(commands->redo());
    EXPECT_EQ(field->text(), "Kept on");
}
