#include "FlowTestSupport.h"

#include "support/main/ManualClock.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Keyboard.h"
#include "platform/text/FontRegistry.h"
#include "platform/display/PointerEvent.h"
#include "platform/text/flow/FlowElementMouseEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/flow/EditManager.h"
#include "platform/text/flow/FlowOperationEvent.h"
#include "platform/text/flow/SelectionEvent.h"

using namespace flowtest;

namespace {

struct Editing : testing::Test {
    test::ManualClock clock;
    flow::TextFlowPtr f = plainFlow("hello\nworld", 16);
    std::shared_ptr<flow::EditManager> editor = std::make_shared<flow::EditManager>();
    void SetUp() override
    {
        compose(f, {{300, 200}});
        f->setInteractionManager(editor);
    }
};

}  // namespace

TEST_F(Editing, TypedTextGoesInOnTheNextFrameAndUndoes)
{
    editor->selectRange(5, 5);
    editor->insertText(std::string("!"), true);
    editor->insertText(std::string("?"), true);
    EXPECT_EQ(f->textContent(), u"hello\nworld\n");
    clock.advanceFrames(1);
    EXPECT_EQ(f->textContent(), u"hello!?\nworld\n");
    EXPECT_EQ(editor->activePosition(), 7);
    EXPECT_EQ(editor->undoManager()->undoCount(), 1u);
    editor->undo();
    EXPECT_EQ(f->textContent(), u"hello\nworld\n");
    EXPECT_EQ(editor->activePosition(), 5);
    editor->redo();
    EXPECT_EQ(f->textContent(), u"hello!?\nworld\n");
}

// Editing that ends within the frame of the last keys keeps them: the manager leaving the flow puts them in.
TEST_F(Editing, TextTypedJustBeforeTheEditorLeavesIsKept)
{
    editor->selectRange(5, 5);
    editor->insertText(std::string("!"), true);
    f->setInteractionManager(nullptr);
    EXPECT_EQ(f->textContent(), u"hello!\nworld\n");
    clock.advanceFrames(1);
    EXPECT_EQ(f->textContent(), u"hello!\nworld\n");

    // Moving to another flow: the first keeps what was typed in it, the second gets nothing of it.
    auto other = plainFlow("abc", 16);
    compose(other, {{300, 200}});
    f->setInteractionManager(editor);
    editor->selectRange(0, 0);
    editor->insertText(std::string("?"), true);
    other->setInteractionManager(editor);
    clock.advanceFrames(1);
    EXPECT_EQ(f->textContent(), u"?hello!\nworld\n");
    EXPECT_EQ(other->textContent(), u"abc\n");
}

TEST_F(Editing, AListenerCanRefuseAnOperation)
{
    editor->addEventListener(flow::FlowOperationEvent::EDIT_STARTING, [](platform::core::Event& e) {
        auto& op = static_cast<flow::FlowOperationEvent&>(e);
        if (op.operation()->typed)
            e.preventDefault();
    });
    editor->selectRange(0, 0);
    editor->insertText(std::string("x"), true);
    clock.advanceFrames(1);
    EXPECT_EQ(f->textContent(), u"hello\nworld\n");
    editor->pasteTextScrap(u"y");
    EXPECT_EQ(f->textContent(), u"yhello\nworld\n");
}

TEST_F(Editing, DeletesSplitsAndFormats)
{
    editor->selectRange(5, 5);
    editor->deleteNextCharacter();  // the paragraph end
    EXPECT_EQ(f->textContent(), u"helloworld\n");
    editor->splitParagraph();
    EXPECT_EQ(f->textContent(), u"hello\nworld\n");
    editor->deletePreviousCharacter();
    EXPECT_EQ(f->textContent(), u"helloworld\n");
    editor->selectRange(0, 5);
    flow::TextLayoutFormat bold;
    bold.set("fontWeight", std::string("bold"));
    flow::TextLayoutFormat centre;
    centre.set("textAlign", std::string("center"));
    editor->applyFormat(&bold, &centre, nullptr);
    EXPECT_EQ(exportMarkup(*f), "<TextFlow whiteSpaceCollapse=\"preserve\" fontSize=\"16\" xmlns=\"" + NS
            + "\"><p textAlign=\"center\"><span fontWeight=\"bold\">hello</span><span>world</span></p></TextFlow>");
    EXPECT_EQ(editor->getCommonCharacterFormat().text("fontWeight"), "bold");
    editor->undo();  // back to the two spans the joined paragraphs left
    EXPECT_EQ(exportMarkup(*f), "<TextFlow whiteSpaceCollapse=\"preserve\" fontSize=\"16\" xmlns=\"" + NS
            + "\"><p><span>hello</span><span>world</span></p></TextFlow>");
}

TEST_F(Editing, SelectionChangesAreAnnounced)
{
    int changes = 0;
    editor->addEventListener(flow::SelectionEvent::SELECTION_CHANGED, [&](platform::core::Event&) { ++changes; });
    editor->selectRange(1, 3);
    editor->selectAll();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(editor->absoluteStart(), 0);
    EXPECT_EQ(editor->absoluteEnd(), 11);
    EXPECT_EQ(editor->copyTextScrap(), u"hello\nworld");
}

namespace {

void press(const flow::TextFlowPtr& f, uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0)
{
    const auto& sprite = f->flowComposer()->getControllerAt(0)->container();
    sprite->dispatchEvent(std::make_shared<platform::runtime::KeyboardEvent>(
        platform::runtime::KeyboardEvent::KEY_DOWN, keyCode, charCode, modifiers));
}

}  // namespace

TEST_F(Editing, KeysMoveTypeDeleteAndUndo)
{
    using platform::display::Keyboard;
    using platform::runtime::KeyboardEvent;
    editor->setFocus();
    editor->selectRange(0, 0);
    press(f, Keyboard::DOWN);
    EXPECT_EQ(editor->activePosition(), 6);  // the start of "world"
    press(f, Keyboard::RIGHT, 0, KeyboardEvent::SHIFT);
    press(f, Keyboard::RIGHT, 0, KeyboardEvent::SHIFT);
    EXPECT_EQ(editor->anchorPosition(), 6);
    EXPECT_EQ(editor->activePosition(), 8);
    press(f, 'W', 'W');
    clock.advanceFrames(1);
    EXPECT_EQ(f->textContent(), u"hello\nWrld\n");
    press(f, Keyboard::BACKSPACE);
    EXPECT_EQ(f->textContent(), u"hello\nrld\n");
    press(f, Keyboard::UP);
    EXPECT_EQ(editor->activePosition(), 0);
    press(f, Keyboard::ENTER);
    EXPECT_EQ(f->textContent(), u"\nhello\nrld\n");
    press(f, Keyboard::A + ('z' - 'a'), 0, KeyboardEvent::CONTROL);
    press(f, Keyboard::A + ('z' - 'a'), 0, KeyboardEvent::CONTROL);
    EXPECT_EQ(f->textContent(), u"hello\nWrld\n");
    press(f, Keyboard::A + ('y' - 'a'), 0, KeyboardEvent::CONTROL);
    EXPECT_EQ(f->textContent(), u"hello\nrld\n");
    press(f, Keyboard::A, 0, KeyboardEvent::CONTROL);
    EXPECT_EQ(editor->absoluteEnd(), f->textLength() - 1);
}

TEST_F(Editing, APointerPressPlacesTheCaretAndLinksAnswerThePointer)
{
    const auto& composer = *f->flowComposer();
    const auto third = composer.getAtomBounds(8);  // "r" of "world"
    ASSERT_TRUE(third);
    editor->pointerPressAt(*composer.getControllerAt(0), third->x + 1, third->y + 2);
    EXPECT_EQ(editor->activePosition(), 8);
    EXPECT_TRUE(editor->focused());

    editor->selectRange(0, 5);
    ASSERT_TRUE(editor->applyLink("https://a.example/"));
    std::vector<std::string> seen;
    for (const auto& type : {flow::FlowElementMouseEvent::LINK_ENTER, flow::FlowElementMouseEvent::LINK_LEAVE,
             flow::FlowElementMouseEvent::LINK_ACTIVATED})
        f->addEventListener(type, [&](platform::core::Event& e) {
            seen.push_back(e.type() + " " + static_cast<flow::FlowElementMouseEvent&>(e).flowElement()->href());
        });
    const auto& sprite = composer.getControllerAt(0)->container();
    const auto onLink = *composer.getAtomBounds(1);
    sprite->dispatchEvent(platform::display::PointerEvent::make(platform::display::PointerEvent::POINTER_MOVE,
        onLink.x + 1, onLink.y + 2));
    sprite->dispatchEvent(platform::display::PointerEvent::make(platform::display::PointerEvent::CLICK, onLink.x + 1, onLink.y + 2));
    sprite->dispatchEvent(platform::display::PointerEvent::make(platform::display::PointerEvent::POINTER_MOVE,
        third->x + 1, third->y + 2));
    EXPECT_EQ(seen, (std::vector<std::string>{"linkEnter https://a.example/", "linkActivated https://a.example/",
                        "linkLeave https://a.example/"}));
}

// The caret of an edit goes with the manager: the flow it leaves draws as one that was never edited.
TEST_F(Editing, AFlowWithoutItsManagerShowsNoCaret)
{
    ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
    auto picture = [](const flow::TextFlow& of) {
        auto image = platform::display::BitmapData::create(300, 200, true, 0);
        image->draw(*of.flowComposer()->getControllerAt(0)->container());
        return image;
    };
    auto untouched = plainFlow("hello\nworld", 16);
    compose(untouched, {{300, 200}});
    const auto plain = picture(*untouched);

    editor->setFocus();
    editor->selectRange(5, 5);
    f->flowComposer()->updateAllControllers();
    EXPECT_NE(picture(*f)->encodePNG(), plain->encodePNG());
    f->setInteractionManager(nullptr);
    f->flowComposer()->updateAllControllers();
    EXPECT_EQ(picture(*f)->encodePNG(), plain->encodePNG());
}
