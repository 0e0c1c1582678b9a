#include "TLFTestSupport.h"

#include "foundation/utils/StringTools.h"
#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "kernel/text/tlf/events/SelectionFormatChangeEvent.h"
#include "platform/text/flow/DamageEvent.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/TextConverter.h"
#include "platform/display/Stage.h"
#include "platform/text/flow/FlowElementMouseEvent.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ToolTipManager.h"
#include "support/main/ManualClock.h"

using namespace tlftest;
using foundation::utils::StringTools;
using kernel::text::tlf::FloatingTLFEditor;
namespace flow = platform::text::flow;

namespace {

struct Editor : TLFTest {
    test::ManualClock clock;
    std::shared_ptr<FloatingTLFEditor> editor = std::make_shared<FloatingTLFEditor>();
    std::string savedNamespace = StringTools::TEXT_FLOW_NS;

    void TearDown() override
    {
        StringTools::TEXT_FLOW_NS = savedNamespace;
        FloatingTLFEditor::BLOCK_FLOW_SELECTION_CHANGE_LISTENER = false;
        TLFTest::TearDown();
    }
    // Imports the lines as plain text and floats them at the width (and height).
    void show(const std::string& text, double width = 400, double height = std::nan(""))
    {
        editor->setHtmlText(StringTools::getTLFHtmlText(text));
        editor->floatText(width, true, nullptr, height);
    }
    std::u16string text() const { return editor->flow()->textContent(); }
    void type(const std::string& s)
    {
        editor->editManager()->insertText(s, true);
        clock.advanceFrames(1);
    }
    int circles() const
    {
        int n = 0;
        for (const auto& c : editor->graphics().commands())
            n += std::holds_alternative<platform::display::commands::DrawCircle>(c);
        return n;
    }
};

}  // namespace

TEST_F(Editor, PlainTextMarkupComesBackByteForByte)
{
    for (const std::string ns : {StringTools::TEXT_FLOW_NS, std::string("urn:configured:flow")}) {
        StringTools::TEXT_FLOW_NS = ns;
        show("a\nb");
        EXPECT_EQ(editor->htmlText(), StringTools::getTLFHtmlText("a\nb"));
        auto plain = flow::TextConverter::importToFlow("a\nb", flow::TextConverter::PLAIN_TEXT_FORMAT);
        EXPECT_EQ(flow::TextConverter::exportToString(*plain, flow::TextConverter::TEXT_LAYOUT_FORMAT, StringTools::TEXT_FLOW_NS),
            StringTools::getTLFHtmlText("a\nb"));
    }
}

TEST_F(Editor, MarkupThatIsNotFlowMarkupIsReadAsTextFieldMarkup)
{
    editor->setHtmlText("<P>one <B>two</B></P>");
    ASSERT_TRUE(editor->flow());
    EXPECT_EQ(editor->htmlText(), "<TextFlow xmlns=\"" + StringTools::TEXT_FLOW_NS
            + "\"><p><span>one </span><span fontWeight=\"bold\">two</span></p></TextFlow>");
    EXPECT_EQ(log->count("read as text-field markup"), 1);
}

TEST_F(Editor, ASelectionSurvivesAnImport)
{
    show("hello world");
    editor->editManager()->selectRange(3, 7);
    editor->setHtmlText(StringTools::getTLFHtmlText("another text"));
    EXPECT_EQ(editor->editManager()->anchorPosition(), 3);
    EXPECT_EQ(editor->editManager()->activePosition(), 7);
    EXPECT_EQ(editor->flow()->interactionManager(), editor->editManager());
}

TEST_F(Editor, TypingUndoesAndEachOperationSendsChange)
{
    show("abc");
    int changes = 0;
    editor->addEventListener(FloatingTLFEditor::CHANGE, [&](platform::core::Event&) { ++changes; });
    editor->setFocus();
    editor->editManager()->selectRange(3, 3);
    type("d");
    EXPECT_EQ(text(), u"abcd\n");
    EXPECT_EQ(changes, 1);
    editor->editManager()->undo();
    EXPECT_EQ(text(), u"abc\n");
}

TEST_F(Editor, AFullOneLineBoxRefusesTypingButTakesPaste)
{
    show("one\ntwo\nthree", 400, 20);  // one line fits
    ASSERT_FALSE(editor->flow()->flowComposer()->getLineAt(2)->hasTextLine());
    editor->setRestrictTextInput(true);
    int updates = 0;
    editor->addEventListener(FloatingTLFEditor::UPDATE_TEXT, [&](platform::core::Event&) { ++updates; });
    editor->editManager()->selectRange(0, 0);
    type("x");
    EXPECT_EQ(text(), u"one\ntwo\nthree\n");
    EXPECT_EQ(editor->editManager()->undoManager()->undoCount(), 0u);
    editor->editManager()->pasteTextScrap(u"p");
    EXPECT_EQ(text(), u"pone\ntwo\nthree\n");
    EXPECT_EQ(updates, 1);
    // A composed character refuses typing also without the restriction.
    editor->setRestrictTextInput(false);
    editor->setInsertSpecialCharacter(true);
    type("y");
    EXPECT_EQ(text(), u"pone\ntwo\nthree\n");
}

TEST_F(Editor, AFailingOperationImportsTheNotedMarkupAgain)
{
    show("keep this");
    const std::string before = editor->htmlText();
    editor->editManager()->selectRange(0, 4);
    bool fail = true;
    editor->flow()->addEventListener(flow::DamageEvent::DAMAGED, [&](platform::core::Event&) {
        if (fail)
            throw std::runtime_error("engine failure");
    });
    const auto failing = editor->flow();
    editor->editManager()->pasteTextScrap(u"lost");
    EXPECT_EQ(editor->htmlText(), before);
    EXPECT_NE(editor->flow(), failing);  // a fresh import
    fail = false;
}

TEST_F(Editor, HoverTipsAndWebLinks)
{
    show("see the site here");
    auto& selection = *editor->editManager();
    selection.selectRange(0, 3);
    editor->createHoverTip("a tip");
    auto* tipLink = editor->flow()->findLeaf(0)->parent();
    ASSERT_EQ(tipLink->kind(), flow::FlowKind::LINK);
    EXPECT_EQ(tipLink->href(), "");
    EXPECT_EQ(tipLink->target(), "a tip");
    EXPECT_EQ(tipLink->styleName(), "hoverTip");

    selection.selectRange(8, 12);
    editor->createHoverTip("javascript:alert(1)", false);
    EXPECT_EQ(editor->flow()->findLeaf(9)->parent()->kind(), flow::FlowKind::PARAGRAPH);
    EXPECT_EQ(log->count("only http and https"), 1);

    editor->createHoverTip("https://a.example/", false);
    auto* span = editor->flow()->findLeaf(9);
    ASSERT_EQ(span->parent()->kind(), flow::FlowKind::LINK);
    EXPECT_EQ(span->parent()->href(), "https://a.example/");
    EXPECT_EQ(span->parent()->target(), "_blank");
    EXPECT_EQ(span->format().text("textDecoration"), "underline");
    EXPECT_EQ(span->format().number("color", -1), 0x0000FF);

    // Removing at the web link leaves the tip before the selection alone.
    selection.selectRange(9, 10);
    editor->createHoverTip("", false);
    span = editor->flow()->findLeaf(9);
    EXPECT_EQ(span->parent()->kind(), flow::FlowKind::PARAGRAPH);
    EXPECT_EQ(span->format().text("textDecoration"), "none");
    EXPECT_EQ(span->format().number("color", -1), 0);
    EXPECT_EQ(editor->flow()->findLeaf(0)->parent()->kind(), flow::FlowKind::LINK);
    selection.selectRange(5, 5);
    editor->createHoverTip("nothing selected");
    EXPECT_EQ(editor->flow()->findLeaf(5)->parent()->kind(), flow::FlowKind::PARAGRAPH);
}

TEST_F(Editor, LinkColourComesFromTheLinkStyle)
{
    platform::ui::StyleManager::instance().declaration(".linkStyle")->setStyle("other", 1);
    auto styled = std::make_shared<FloatingTLFEditor>();
    EXPECT_EQ(styled->linkTextColor(), 0u);
}

TEST_F(Editor, BulletsAreDrawnOncePerParagraphOutsideTheHistory)
{
    show("a long paragraph that wraps over several lines in a narrow box of text\nsecond\nplain", 120);
    auto& selection = *editor->editManager();
    selection.selectRange(0, 75);
    editor->updateBulletsList(true);
    EXPECT_EQ(editor->flow()->getChildAt(0)->styleName(), "bullet");
    EXPECT_EQ(editor->flow()->getChildAt(1)->styleName(), "bullet");
    EXPECT_EQ(circles(), 2);
    EXPECT_EQ(selection.undoManager()->undoCount(), 0u);
    selection.selectRange(78, 80);
    EXPECT_FALSE(editor->enableBulletsList());
    selection.selectRange(70, 80);
    EXPECT_TRUE(editor->enableBulletsList());
    // Radius and place of a 12-pixel bullet with an indent of 30.
    const auto& first = *editor->flow()->flowComposer()->getLineAt(0);
    for (const auto& c : editor->graphics().commands())
        if (const auto* circle = std::get_if<platform::display::commands::DrawCircle>(&c)) {
            EXPECT_EQ(circle->radius, 3);
            EXPECT_EQ(circle->x, first.x - 12);
            EXPECT_EQ(circle->y, first.y + 5);
            break;
        }
}

TEST_F(Editor, TheSelectionFormatIsReportedUnlessBlocked)
{
    show("plain");
    int reports = 0;
    editor->addEventListener(kernel::text::tlf::events::SelectionFormatChangeEvent::SELECTION_FORMAT_CHANGED,
        [&](platform::core::Event&) { ++reports; });
    editor->editManager()->selectRange(1, 2);
    EXPECT_EQ(reports, 1);
    editor->setBlockFlowListeners(true);
    editor->editManager()->selectRange(2, 3);
    EXPECT_EQ(reports, 1);
}

TEST_F(Editor, AHoverTipShowsOverItsLinkAndHides)
{
    auto stage = std::make_shared<platform::display::Stage>(400, 300);
    stage->addChild(editor);
    editor->setHtmlText("<TextFlow><p><span>see </span><a href=\"\" target=\"the tip\" styleName=\"hoverTip\"><span>"
                        "this</span></a><a href=\"\" target=\"null\"><span>that</span></a></p></TextFlow>");
    editor->floatText(300, true);
    auto tipLink = editor->flow()->findLeaf(4)->parent()->shared_from_this();
    editor->flow()->dispatchEvent(std::make_shared<flow::FlowElementMouseEvent>(flow::FlowElementMouseEvent::LINK_ENTER, tipLink));
    ASSERT_TRUE(editor->toolTip());
    EXPECT_EQ(editor->toolTip()->text(), "the tip");
    EXPECT_TRUE(editor->isOverLink());
    auto blank = editor->flow()->findLeaf(8)->parent()->shared_from_this();
    editor->flow()->dispatchEvent(std::make_shared<flow::FlowElementMouseEvent>(flow::FlowElementMouseEvent::LINK_ENTER, blank));
    ASSERT_TRUE(editor->toolTip());
    EXPECT_EQ(editor->toolTip()->text(), "");
    editor->onRollOut();
    EXPECT_FALSE(editor->toolTip());
    EXPECT_FALSE(editor->isOverLink());
    platform::ui::ToolTipManager::instance().reset();
    platform::ui::PopUpManager::instance().reset();
}

TEST_F(Editor, OneLineEditorsBreakOnlyAtExplicitBreaksAndGraphicsComeFromTheResolver)
{
    show("a line long enough to wrap several times in a box only a hundred wide", 100);
    EXPECT_GT(editor->flow()->flowComposer()->numLines(), 2);
    editor->setMultiline(false);
    editor->floatText(100, true);
    EXPECT_EQ(editor->flow()->flowComposer()->numLines(), 1);
    EXPECT_EQ(editor->floater()->multiline(), false);

    int asked = 0;
    auto picture = std::make_shared<platform::display::Sprite>();
    editor->setInlineGraphicResolver([&](const flow::FlowElement& graphic) -> std::shared_ptr<platform::display::DisplayObject> {
        ++asked;
        return graphic.id() == "logo" ? picture : nullptr;
    });
    editor->setHtmlText("<TextFlow><p><img id=\"logo\" width=\"10\" height=\"10\"/><img id=\"other\"/></p></TextFlow>");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(editor->flow()->findLeaf(0)->sourceObject(), picture);
    EXPECT_FALSE(editor->flow()->findLeaf(1)->sourceObject());
}
