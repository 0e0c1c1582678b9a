/*
 * Runs the text style and text content commands on flow-text boxes and checks that undoing each
 * one gives the document back. Boxes on the canvas come from an invoked creation command, which
 * hands out both shape and view; the grouped boxes are built as plain data and get one shared view
 * from placeGroup. The style command works from a list of views, the content command from one
 * shape with its old and new markup.
 */
#include "riaFramework/commands/ChangeTLFContentCommand.h"
#include "riaFramework/commands/ChangeTextStyleCommand.h"
#include "riaFramework/commands/CreateShapeCommands.h"

#include "CommandsFixture.h"

#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/utils/TextUtils.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"

namespace {

using namespace riaFramework::commands;

class TextCommandsTest : public test::CommandsFixture {
protected:
    std::shared_ptr<CreateTLFEditorShapeCommand> box(double x)
    {
        auto command = std::make_shared<CreateTLFEditorShapeCommand>("tlfbox", x, 10, 200, 80);
        commands().invokeCommand(command, true, true, false, false);
        return command;
    }
};

TEST_F(TextCommandsTest, BoldOverBoxesAndAGroupOfBoxesUndoesEachOnesMarkup)
{
    const auto first = box(10);
    const auto second = box(250);
    auto a = std::make_shared<riaFramework::data::ShapeTLFBox>(10, 200, 150, 60);
    auto b = std::make_shared<riaFramework::data::ShapeTLFBox>(200, 200, 150, 60);
    a->setHtmlText(riaFramework::utils::TextUtils::createTextFlowText("left"));
    b->setHtmlText(riaFramework::utils::TextUtils::createTextFlowText("right"));
    auto group = std::make_shared<riaFramework::data::ShapeGroup>();
    group->setGroupedShapes({a, b});
    const auto groupView = placeGroup(group);
    ASSERT_TRUE(groupView);

    const CommandBaseVisual::Views views{first->shapeView(), second->shapeView(), groupView};
    const auto textViews = ChangeTextStyleCommand::getTextViews(views);
    const auto groupTexts = std::dynamic_pointer_cast<riaFramework::views::shapes::ITextViewGroup>(groupView);
    ASSERT_TRUE(groupTexts);
    // From the last view: the group's members, the group itself (a text view without text of its own), then
    // the second and the first box.
    ASSERT_EQ(groupTexts->textViews().size(), 2u);
    // Two members, the group and two boxes make 5. The walk starts at the last view, so the
    // members take 0 and 1, the group 2, the second box 3 and the first box 4.
    ASSERT_EQ(textViews.size(), 5u);
    EXPECT_EQ(textViews[2], std::dynamic_pointer_cast<riaFramework::views::shapes::ITextView>(groupView));
    EXPECT_EQ(textViews[4], std::dynamic_pointer_cast<riaFramework::views::shapes::ITextView>(first->shapeView()));

    auto command = std::make_shared<ChangeTextStyleCommand>(views, "bold", true);
    // A fatal assertion inside a helper leaves only that helper. The wrapper ends the test too,
    // before the loop reads the texts the command recorded.
    ASSERT_NO_FATAL_FAILURE(expectUndoRestoresDocument(command));
    int styled = 0;
    // Views, old texts and new texts run in parallel, so one index serves all three lists.
    for (std::size_t i = 0; i < command->textViews().size(); ++i) {
        if (command->oldTexts()[i].empty())
            continue;  // the group's own, empty text
        EXPECT_NE(command->newTexts()[i], command->oldTexts()[i]) << i;
        EXPECT_NE(command->newTexts()[i].find("bold"), std::string::npos) << command->newTexts()[i];
        ++styled;
    }
    // Guards against a loop that skips everything: two boxes and two group members must have been
    // styled.
    EXPECT_EQ(styled, 4);
}

TEST_F(TextCommandsTest, ContentChangeUndoesToTheSameDocument)
{
    const auto made = box(10);
    const auto shape = std::dynamic_pointer_cast<riaFramework::data::ShapeTLFBox>(made->shape());
    ASSERT_TRUE(shape);
    std::string markup = shape->htmlText();
    // The words go in before the first closing tag, so they stay inside the span and the markup
    // stays well formed. The check comes first because inserting at npos would throw.
    const auto at = markup.find("</span>");
    ASSERT_NE(at, std::string::npos);
    markup.insert(at, " Hello");
    auto command = std::make_shared<ChangeTLFContentCommand>(shape, shape->htmlText(), markup);
    expectUndoRestoresDocument(command);
}

}  // namespace
