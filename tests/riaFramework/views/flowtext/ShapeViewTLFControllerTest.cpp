/*
 * Follows the controller of a flow text view through an edit: starting it, typing, finishing, and
 * what then reaches the shape, the undo list and the listeners. The fixture builds one box with
 * the text "abc", takes the controller the view made for itself and gives it a command manager.
 * Keys are sent straight to the text's container, and an edit lies between startEditing and
 * finishEditing. While it runs, the changes live in the editor's flow; the shape's markup follows
 * at the end. Tests on styles work without an edit and write to the shape at once.
 */
#include "FlowTextFixture.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/Keyboard.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/StageInput.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/flow/EditManager.h"
#include "riaFramework/commands/ChangeTLFContentCommand.h"
#include "riaFramework/controllers/ShapeViewTLFController.h"
#include "riaFramework/events/SelectionEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/factories/ShapeViewTLFControllerFactory.h"
#include "support/riaFramework/InteractionDoubles.h"

#include <optional>
#include <string>

namespace {

using namespace flowtext;
using platform::runtime::KeyboardEvent;
using riaFramework::controllers::ShapeViewTLFController;
using riaFramework::data::ShapeTLFBox;

class ShapeViewTLFControllerTest : public FlowTextTest {
protected:
    ShapeViewTLFControllerTest()
    {
        // Three letters in a box at 10,10: caret positions run from 0 to 3, and the tests count on
        // these numbers.
        view = boxView(10, 10, 300, 120, flowMarkup("abc"));
        controller = view->tlfController();
        controller->setCommandManager(commands);
    }

    std::shared_ptr<ShapeTLFBox> shape() const { return std::dynamic_pointer_cast<ShapeTLFBox>(view->shape()); }
    std::u16string text() const
    {
        // The flow ends its paragraph with a line break that is not part of what was typed; one
        // such mark is taken off.
        auto content = view->ftr()->flow()->textContent();
        if (!content.empty() && content.back() == u'\n')
            content.pop_back();
        return content;
    }

    // A key pressed on the text, as the keyboard delivers it to the focused container, then released.
    void key(uint32_t code, uint32_t character, uint32_t modifiers = 0, bool release = true)
    {
        // Sent on the container itself, so it works whether or not the stage has its focus there,
        // and bubbles up through the view to the canvas.
        column(*view)->container()->dispatchEvent(
            std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, code, character, modifiers));
        if (release)
            column(*view)->container()->dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_UP, code, character, modifiers));
        // One frame passes for each key, so anything the editor leaves for the next frame has run
        // before the caller looks at the text.
        clock.advanceFrames(1);
    }
    void type(const std::string& letters)
    {
        // The key code is the capital and the character is the letter itself: 'd' is sent as code
        // 68 with character 100. The cast to unsigned char keeps the argument in the range toupper
        // accepts.
        for (char c : letters)
            key(static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(c))), static_cast<uint32_t>(c));
    }

    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commands =
        std::make_shared<foundation::riaFramework::commands::CommandManager>(nullptr);
    std::shared_ptr<ShapeViewTLFEditor> view;
    // A plain pointer taken from the view, valid as long as the view keeps its controller.
    ShapeViewTLFController* controller = nullptr;
    // The stage belongs to the base fixture and so is already there when this is built from it.
    platform::display::StageInput input{*stage};
};

// The pointers must lead both ways: the controller knows the view that made it and shares its
// shape.
TEST_F(ShapeViewTLFControllerTest, TheViewMakesItThroughTheFactory)
{
    EXPECT_TRUE(controller);
    EXPECT_EQ(controller->view(), view.get());
    EXPECT_EQ(controller->shape(), view->shape());
    EXPECT_FALSE(controller->selectable());

    // A factory that gives another kind of controller leaves the view without one.
    class Other : public riaFramework::factories::ShapeViewTLFControllerFactory {
    public:
        std::shared_ptr<riaFramework::controllers::IShapeViewTLFController> createController(ShapeViewTLFEditor&) override
        {
            return nullptr;
        }
    };
    // The factory instance is shared by the whole process, so the other one is in place for a
    // single create() and taken out before the checks. A view left without a controller must still
    // answer isEditing().
    riaFramework::factories::ShapeViewTLFControllerFactory::setInstance(std::make_shared<Other>());
    auto bare = ShapeViewTLFEditor::create();
    riaFramework::factories::ShapeViewTLFControllerFactory::setInstance(nullptr);
    EXPECT_FALSE(bare->controller());
    EXPECT_FALSE(bare->isEditing());
}

// Without an edit a style covers all the letters and the new markup goes to the shape at once,
// leaving the text as it was.
TEST_F(ShapeViewTLFControllerTest, StylesGoToTheWholeTextWhileNotEditing)
{
    struct Case {
        const char* name;
        platform::core::Variant value;
        bool bold;
    };
    // The boolean true and the text "true" switch bold on; false and a text such as "yes" do not.
    for (const Case& c : {Case{"flag", true, true}, Case{"text", std::string("true"), true}, Case{"false", false, false},
             Case{"other text", std::string("yes"), false}}) {
        SCOPED_TRACE(c.name);
        // Starts each case from plain markup, or the bold of an earlier case would carry over.
        view->setHtmlText(flowMarkup("abc"));
        controller->applyStyle("bold", c.value);
        EXPECT_EQ(shape()->htmlText(), view->htmlText());
        EXPECT_EQ(shape()->htmlText().find("fontWeight=\"bold\"") != std::string::npos, c.bold) << shape()->htmlText();
        EXPECT_EQ(text(), u"abc");
    }
    // None changes nothing, and neither does a key without a style; the markup is still written.
    controller->applyStyle("bold", true);
    const std::string bold = shape()->htmlText();
    int writes = 0;
    shape()->addEventListener(riaFramework::events::ShapeEvent::SHAPE_TEXT_CHANGED, [&](platform::core::Event&) { ++writes; });
    controller->applyStyle("bold", platform::core::Variant());
    controller->applyStyle("url", std::string("http://example.com"));
    EXPECT_EQ(shape()->htmlText(), bold);
    // Two calls give at least two change events even though the markup ends up the same; the exact
    // number is left open because one call may send more.
    EXPECT_GE(writes, 2);
}

TEST_F(ShapeViewTLFControllerTest, FontsOfArialAreDeviceFontsAndOthersEmbedded)
{
    // What the editor applied, read before the shape's own normalisation comes back into it.
    std::string applied;
    shape()->addEventListener(riaFramework::events::ShapeEvent::SHAPE_TEXT_CHANGED,
        [&](platform::core::Event&) {
            // Keeps the first markup after each clearing; a later change event in the same call
            // would otherwise overwrite it.
            if (applied.empty())
                applied = view->htmlText();
        },
        false, 10);
    // Numbers turn into markup text: 22 becomes "22" and the colour 0x112233 becomes "#112233".
    controller->applyStyles({{"font", std::string("Arial")}, {"size", 22}, {"color", 0x112233}});
    EXPECT_NE(applied.find("fontLookup=\"device\""), std::string::npos) << applied;
    EXPECT_NE(shape()->htmlText().find("fontFamily=\"Arial\""), std::string::npos);
    EXPECT_NE(shape()->htmlText().find("fontSize=\"22\""), std::string::npos);
    EXPECT_NE(shape()->htmlText().find("#112233"), std::string::npos);
    // Emptied so that the listener takes the markup of the second font.
    applied.clear();
    controller->applyStyle("font", std::string("Liberation Serif"));
    EXPECT_NE(applied.find("fontLookup=\"embeddedCFF\""), std::string::npos) << applied;
    EXPECT_NE(shape()->htmlText().find("fontFamily=\"Liberation Serif\""), std::string::npos);
}

TEST_F(ShapeViewTLFControllerTest, EditingWithoutAPointPutsTheCaretAtTheEnd)
{
    int started = 0;
    view->addEventListener(riaFramework::events::TextFormatEvent::START_EDITING, [&](platform::core::Event&) { ++started; });
    // Negative coordinates stand for an edit started without a press.
    controller->startEditing(-1, -1);
    EXPECT_TRUE(controller->selectable());
    EXPECT_TRUE(view->isEditing());
    auto manager = controller->interactionManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(view->ftr()->flow()->interactionManager(), manager);
    // Position 3 lies after the "c". Anchor and active position are equal, so it is a caret and no
    // letters are selected.
    EXPECT_EQ(manager->anchorPosition(), 3);
    EXPECT_EQ(manager->activePosition(), 3);
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(stage->focus());
    EXPECT_EQ(stage->focus().get(), column(*view)->container().get()) << "keys go to the text";
    controller->finishEditing();
    // Finishing takes the manager off the flow, which makes the text static again, while the
    // controller holds on to it.
    EXPECT_FALSE(view->ftr()->flow()->interactionManager());
    EXPECT_EQ(controller->interactionManager(), manager) << "kept once found";
}

TEST_F(ShapeViewTLFControllerTest, APressPutsTheCaretWhereItFell)
{
    // The same stage point goes in twice, in the event and as whole numbers, as a real press would
    // supply it. Each call finishes its edit, so the next one starts anew.
    auto pressAt = [&](double stageX, double stageY) {
        auto event = std::make_shared<platform::display::PointerEvent>(platform::display::PointerEvent::POINTER_DOWN);
        event->setStagePosition(stageX, stageY);
        controller->startEditing(static_cast<int32_t>(stageX), static_cast<int32_t>(stageY), event);
        const int32_t caret = controller->interactionManager()->activePosition();
        controller->finishEditing();
        return caret;
    };
    // The editor stands at 18, 20 on the stage.
    EXPECT_EQ(pressAt(19, 26), 0);
    // The first press is one pixel inside the editor's left edge and falls before the "a". The
    // second is far to the right of three small letters, and the caret goes to the nearest place,
    // after the "c".
    EXPECT_EQ(pressAt(250, 26), 3);
}

TEST_F(ShapeViewTLFControllerTest, AnEditIsOneUndoStepAndAnUnchangedEditNone)
{
    const std::string start = shape()->htmlText();
    // An edit that starts and ends with the same text adds no undo step.
    controller->startEditing(-1, -1);
    controller->finishEditing();
    EXPECT_FALSE(commands->isUndoable());

    controller->startEditing(-1, -1);
    // "abc" grows to "abcdef", the backspace leaves "abcde" and the last letter makes "abcdeg".
    // Five key presses, yet one command.
    type("def");
    key(platform::display::Keyboard::BACKSPACE, 0);
    type("g");
    EXPECT_EQ(shape()->htmlText(), start) << "the shape changes when the edit ends";
    controller->finishEditing();
    EXPECT_NE(shape()->htmlText().find("abcdeg"), std::string::npos);
    // Stops the test here if nothing was recorded, as the next lines ask for the last command and
    // undo it.
    ASSERT_TRUE(commands->isUndoable());
    EXPECT_TRUE(std::dynamic_pointer_cast<riaFramework::commands::ChangeTLFContentCommand>(commands->getLastCommand()));
    EXPECT_TRUE(commands->undo());
    EXPECT_EQ(shape()->htmlText(), start);
    // Undo has to reach the editor's own flow as well as the shape's markup.
    EXPECT_EQ(text(), u"abc");
    // Nothing is left after one undo, which proves that the keys were recorded as one step.
    EXPECT_FALSE(commands->isUndoable());

    // Without a command manager nothing is recorded or written.
    controller->setCommandManager(nullptr);
    controller->startEditing(-1, -1);
    type("x");
    controller->finishEditing();
    EXPECT_EQ(shape()->htmlText(), start);
}

// With a text interaction on the shape the start is still announced, but the text becomes
// selectable only when that interaction is in player mode.
TEST_F(ShapeViewTLFControllerTest, AnAuthoredTextInteractionIsNotEditable)
{
    auto interaction = std::make_shared<test::TextInteractionDouble>();
    shape()->setInteraction(interaction);
    int started = 0;
    view->addEventListener(riaFramework::events::TextFormatEvent::START_EDITING, [&](platform::core::Event&) { ++started; });
    controller->startEditing(-1, -1);
    EXPECT_FALSE(controller->selectable());
    EXPECT_EQ(started, 1);
    controller->finishEditing();
    // The mode is read when an edit starts, so it is changed between two edits.
    interaction->setPlayerMode(true);
    controller->startEditing(-1, -1);
    EXPECT_TRUE(controller->selectable());
    controller->finishEditing();
}

// The paragraph is bold while its span says nothing about weight. textFormat() looks at the span
// alone and gives bold false; the reported format includes what is inherited and gives true. In
// both, the alignment "start" comes out as "left".
TEST_F(ShapeViewTLFControllerTest, TheCaretFormatIsTheLeafsOwnAndTheReportResolvesIt)
{
    view->setHtmlText("<TextFlow xmlns='" + foundation::utils::StringTools::TEXT_FLOW_NS
        + "'><p fontWeight=\"bold\" textAlign=\"start\"><span fontFamily=\"Liberation Sans\" fontSize=\"20\">"
          "inherits</span></p></TextFlow>");
    std::optional<platform::text::TextFormat> reported;
    // Each report replaces the one before, so the checks see the format sent last. The cast relies
    // on this event name being sent with a TextFormatEvent.
    view->addEventListener(riaFramework::events::TextFormatEvent::TEXT_FORMAT_CHANGE, [&](platform::core::Event& e) {
        reported = static_cast<riaFramework::events::TextFormatEvent&>(e).textFormat;
    });
    controller->startEditing(-1, -1);
    auto own = controller->textFormat();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->bold, false);
    EXPECT_EQ(own->align, "left");
    EXPECT_EQ(own->size, 20);
    controller->raiseTextFormatChange();
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->bold, true);
    EXPECT_EQ(reported->align, "left");
    EXPECT_EQ(reported->font, "Liberation Sans");
    controller->finishEditing();
}

TEST_F(ShapeViewTLFControllerTest, TheAccentKeysInsertTheirSigns)
{
    using K = KeyboardEvent;
    // The keys are kept as a function because they have to be pressed after the edit has started.
    struct Case {
        const char* name;
        std::u16string expected;
        std::function<void()> keys;
    };
    // Most signs take two steps: a prefix with Control inserts nothing and arms the next key, and
    // that letter then gives the sign, with Shift choosing the capital where there is one. The two
    // inverted marks come from a single press.
    const std::vector<Case> cases{
        {"Ctrl+Shift+& then Shift+O", u"abc\u0152", [&] {
             key('7', '&', K::CONTROL | K::SHIFT);
             key(ShapeViewTLFController::KEY_O, 'O', K::SHIFT);
         }},
        {"Ctrl+Shift+^ then O", u"abc\u0153", [&] {
             key('6', '^', K::CONTROL | K::SHIFT);
             key(ShapeViewTLFController::KEY_O, 'o');
         }},
        {"Ctrl+, then C", u"abc\u00E7", [&] {
             key(188, ',', K::CONTROL);
             key(ShapeViewTLFController::KEY_C, 'c');
         }},
        {"Ctrl+, then Shift+C", u"abc\u00C7", [&] {
             key(188, ',', K::CONTROL);
             key(ShapeViewTLFController::KEY_C, 'C', K::SHIFT);
         }},
        {"Ctrl+Shift+& then S", u"abc\u00DF", [&] {
             // The same prefix as for the joined O and E; the letter that follows decides which
             // sign appears.
             key('7', '&', K::CONTROL | K::SHIFT);
             key(ShapeViewTLFController::KEY_S, 's');
         }},
        {"Ctrl+Alt+Shift+!", u"abc\u00A1", [&] { key('1', '!', K::CONTROL | K::ALT | K::SHIFT); }},
        {"Ctrl+Alt+Shift+?", u"abc\u00BF", [&] { key(191, '?', K::CONTROL | K::ALT | K::SHIFT); }},
        {"a prefix disarmed by another key", u"abcxo", [&] {
             // The "x" is typed as itself and uses up the prefix, so the "o" after it is an
             // ordinary letter.
             key('7', '&', K::CONTROL | K::SHIFT);
             key('X', 'x');
             key(ShapeViewTLFController::KEY_O, 'o');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case wrote its sign to the shape, so the text is set back to "abc" before
        // each one.
        view->setHtmlText(flowMarkup("abc"));
        controller->startEditing(-1, -1);
        c.keys();
        EXPECT_EQ(text(), c.expected);
        controller->finishEditing();
    }
    EXPECT_FALSE(view->ftr()->insertSpecialCharacter()) << "off again once a key is released";
}

// A key down bubbles from the text's container towards the canvas. It gets there when there is no
// edit and must stop at the view during one, or the canvas would act on keys meant for the text.
TEST_F(ShapeViewTLFControllerTest, KeysStopAtTheViewWhileEditing)
{
    int reachedCanvas = 0;
    canvas->addEventListener(KeyboardEvent::KEY_DOWN, [&](platform::core::Event&) { ++reachedCanvas; });
    column(*view)->container()->dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, 'X', 'x'));
    EXPECT_EQ(reachedCanvas, 1) << "not editing: the key passes on";

    // The flag also decides whether the accent keys work. It is static, and the fixture's
    // destructor sets it back.
    ShapeViewTLFEditor::USE_BOTTOM_PADDING = false;
    controller->startEditing(-1, -1);
    key('7', '&', KeyboardEvent::CONTROL | KeyboardEvent::SHIFT);
    key(ShapeViewTLFController::KEY_O, 'O', KeyboardEvent::SHIFT);
    EXPECT_EQ(text(), u"abcO") << "no signs in the movie editor";
    // Still the one key from before the edit: the two pressed during it did not get through.
    EXPECT_EQ(reachedCanvas, 1);
    controller->finishEditing();
}

// The slide manager announces a selection change when the font at the caret differs from the last
// one announced, and the first announcement comes with the start of the edit.
TEST_F(ShapeViewTLFControllerTest, TheFontIsAnnouncedWhenItChangesUnderTheCaret)
{
    view->setHtmlText("<TextFlow xmlns='" + foundation::utils::StringTools::TEXT_FLOW_NS
        + "'><p><span fontFamily=\"Liberation Sans\">sans </span><span fontFamily=\"Liberation Serif\">serif</span></p></TextFlow>");
    int announced = 0;
    factory->slides->addEventListener(riaFramework::events::SelectionEvent::AFTER_SELECTION_CHANGE, [&](platform::core::Event& e) {
        const auto& selection = static_cast<riaFramework::events::SelectionEvent&>(e);
        // Inside a listener a failed ASSERT leaves just the listener; the test goes on and the
        // missing count shows up below.
        ASSERT_TRUE(selection.newSelection);
        EXPECT_EQ(selection.newSelection->front().get(), view.get());
        ++announced;
    });
    controller->startEditing(-1, -1);
    EXPECT_EQ(announced, 1);
    auto press = [&](int32_t position) {
        // The caret is moved first, because the press sent to the editor makes the controller look
        // at the font where the caret stands.
        controller->interactionManager()->selectRange(position, position);
        view->ftr()->dispatchEvent(std::make_shared<platform::display::PointerEvent>(platform::display::PointerEvent::POINTER_DOWN));
    };
    // "sans " fills positions 0 to 5 and "serif" 5 to 10. The edit starts at the end, in the serif
    // font; 8 and 9 are still in it and announce nothing, while 1 lies in the sans font and brings
    // the count to 2.
    press(8);
    press(9);
    EXPECT_EQ(announced, 1) << "the same font";
    press(1);
    EXPECT_EQ(announced, 2);
    controller->finishEditing();
}

}  // namespace
