/*
 * Groups, ungroups and arranges views on a stack of five rectangles and checks the stacking order,
 * the document text and the way back through undo and redo. The rectangles are put on the canvas
 * directly, so the history is empty until a test runs its first command. Tests address them by
 * letter, and expected orders are written bottom first. Several tests chain commands and rely on
 * the preceding check having left its command undone.
 */
#include "SlideFixture.h"

#include "support/riaFramework/GeometryViewFactory.h"

#include "riaFramework/commands/ArrangeObjectCommand.h"
#include "riaFramework/commands/ClipboardCommands.h"
#include "riaFramework/commands/DeleteCommand.h"
#include "riaFramework/commands/GroupCommands.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/enums/ArrangeActions.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"

namespace {

using namespace riaFramework::commands;
using riaFramework::enums::ArrangeActions;
using Order = std::vector<std::string>;

class GroupArrangeTest : public test::clipboard::SlideFixture {
protected:
    // Five rectangles a to e, bottom first, at Z 1 to 5.
    void fiveRectangles()
    {
        // The x position follows from the number of views so far: 0 for a, 20 for b, up to 80 for
        // e. view() relies on this order of insertion.
        for (const auto* uid : {"a", "b", "c", "d", "e"})
            views.push_back(rectangle(uid, 20.0 * static_cast<double>(views.size()), 10));
    }
    // The letter is an index, so 'd' gives 3. at() throws for a letter past e, and for any letter
    // before fiveRectangles() has run.
    ViewPtr view(char uid) const { return views.at(static_cast<std::size_t>(uid - 'a')); }

    std::shared_ptr<CreateGroupCommand> group(const Views& members)
    {
        // The command is returned even when the grouping failed, so look at shapeView() or the
        // history before relying on a group.
        auto command = std::make_shared<CreateGroupCommand>(members);
        commands().invokeCommand(command);
        return command;
    }

    // Keeps the original views whether they lie on the canvas or inside a group, so view() can
    // still reach a member after grouping.
    Views views;
};

TEST_F(GroupArrangeTest, GroupTakesTheMembersPlaceBelowTheFirstShapeAboveThem)
{
    fiveRectangles();
    // Without b and d the stack is a, c, e. The group takes the place of b, its lowest member, and
    // so lies directly below c. The members are passed in reverse to show that their stacking
    // order counts, not the order of selection.
    const auto command = group({view('d'), view('b')});
    ASSERT_TRUE(command->shapeView());
    const auto groupUid = command->shapeView()->shape()->uid();
    EXPECT_EQ(order(), (Order{"a", groupUid, "c", "e"}));
    auto members = std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewGroup>(command->shapeView())
                       ->groupedShapeViews();
    EXPECT_EQ(members, (Views{view('b'), view('d')})) << "members keep their stacking order";
    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(order(), (Order{"a", "b", "c", "d", "e"}));
    ASSERT_TRUE(commands().redo());
    // The uid was read before the undo, so this also requires the redo to bring back a group with
    // the same uid.
    EXPECT_EQ(order(), (Order{"a", groupUid, "c", "e"}));
}

TEST_F(GroupArrangeTest, GroupingTheTopmostViewsKeepsThePlaceOfTheLowest)
{
    fiveRectangles();
    // No shape lies above d and e, so there is none to put the group below; it has to end up at
    // index 3, where d was.
    const auto command = group({view('e'), view('d')});
    EXPECT_EQ(order(), (Order{"a", "b", "c", command->shapeView()->shape()->uid()}));
}

TEST_F(GroupArrangeTest, GroupAndUngroupUndoGiveTheDocumentBack)
{
    fiveRectangles();
    expectByteForByteUndo(std::make_shared<CreateGroupCommand>(Views{view('a'), view('c'), view('e')}));
    // Possible only because the check before it ended undone, with all five rectangles loose on
    // the canvas again.
    const auto grouped = group({view('b'), view('c'), view('d')});
    expectByteForByteUndo(std::make_shared<UngroupCommand>(Views{grouped->shapeView()}));
}

TEST_F(GroupArrangeTest, UngroupingAPastedNestedGroupAndUndoingGiveTheDocumentBack)
{
    fiveRectangles();
    const auto inner = group({view('b'), view('c')});
    // The outer group holds the inner one and d, so the copy has to carry two levels.
    const auto outer = group({inner->shapeView(), view('d')});
    commands().invokeCommand(std::make_shared<CopyCommand>(Views{outer->shapeView()}), true, true, false);
    const auto paste = std::make_shared<PasteCommand>();
    commands().invokeCommand(paste);
    ASSERT_EQ(paste->shapeViews().size(), 1u);
    // The pasted copies never stood on a canvas: their stacking numbers are those of copies.
    expectByteForByteUndo(std::make_shared<UngroupCommand>(paste->shapeViews()));
    // The ungrouping was undone, so the pasted group is whole again and can itself become a member
    // of a new group.
    expectByteForByteUndo(std::make_shared<CreateGroupCommand>(Views{paste->shapeViews().front(), view('a')}));
}

TEST_F(GroupArrangeTest, DeletingAGroupTakesItsMembersAndUndoPutsThemBackInIt)
{
    fiveRectangles();
    const auto grouped = group({view('b'), view('c')});
    const auto groupView = grouped->shapeView();
    expectByteForByteUndo(std::make_shared<DeleteCommand>(Views{groupView}));
    const auto* display = view('b')->displayObject();
    ASSERT_TRUE(display);
    // Looks at the display tree besides the document: b's display object has to hang under that of
    // the group again, not directly on the canvas. The cast gives both pointers the same type.
    EXPECT_EQ(display->parent(), dynamic_cast<platform::display::DisplayObjectContainer*>(groupView->displayObject()));
    // Index 1 is where b was before it was grouped.
    EXPECT_EQ(order().at(1), groupView->shape()->uid());
}

TEST_F(GroupArrangeTest, GroupingASingleViewFailsAndChangesNothing)
{
    fiveRectangles();
    const auto before = document();
    group({view('c')});
    // The rectangles never went through the history, so an empty history proves that the failed
    // grouping was not recorded.
    EXPECT_FALSE(commands().isUndoable());
    EXPECT_EQ(document(), before);
}

TEST_F(GroupArrangeTest, UngroupPlacesMembersInOrderAtTheGroupsPositionAndUndoBringsTheSameGroup)
{
    fiveRectangles();
    const auto grouped = group({view('b'), view('c'), view('d')});
    const auto groupView = grouped->shapeView();
    ASSERT_EQ(order().at(1), groupView->shape()->uid());
    // The plain rectangle a is selected too and has to be passed over. The group at index 1 gives
    // way to b, c and d, which pushes e back to index 4.
    commands().invokeCommand(std::make_shared<UngroupCommand>(Views{view('a'), groupView}));
    EXPECT_EQ(order(), (Order{"a", "b", "c", "d", "e"}));
    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(order(), (Order{"a", groupView->shape()->uid(), "e"}));
    // The same view object is expected, not an equal group built anew.
    EXPECT_EQ(canvas().unlockedShapeViews().at(1), groupView);
    ASSERT_TRUE(commands().redo());
    EXPECT_EQ(order(), (Order{"a", "b", "c", "d", "e"}));
}

TEST_F(GroupArrangeTest, ArrangeKeepsTheViewsOrderAmongThemselvesAndUndoes)
{
    // moved lists the views in the order of selection, expected the whole stack from bottom to
    // top.
    struct Case {
        std::string type;
        std::vector<char> moved;
        Order expected;
    };
    // Forward steps work out as if the topmost view moved first. For b and c, c passes d, giving a
    // b d c e, then b passes d, giving a d b c e; starting with b would only swap the two.
    // Backward steps mirror this from the lowest view. With a, d and e, the last is stuck at the
    // top, d passes it and a passes b, giving b a c e d.
    const std::vector<Case> cases{
        {ArrangeActions::BRING_TO_FRONT, {'d', 'b'}, {"a", "c", "e", "b", "d"}},
        {ArrangeActions::SEND_TO_BACK, {'b', 'd'}, {"b", "d", "a", "c", "e"}},
        {ArrangeActions::BRING_FORWARD, {'b', 'c'}, {"a", "d", "b", "c", "e"}},
        {ArrangeActions::SEND_BACKWARD, {'c', 'd'}, {"a", "c", "d", "b", "e"}},
        // The end view cannot move, so the other passes it; undo still gives the former order back.
        {ArrangeActions::BRING_FORWARD, {'d', 'e'}, {"a", "b", "c", "e", "d"}},
        {ArrangeActions::SEND_BACKWARD, {'a', 'b'}, {"b", "a", "c", "d", "e"}},
        {ArrangeActions::BRING_FORWARD, {'a', 'd', 'e'}, {"b", "a", "c", "e", "d"}},
    };
    fiveRectangles();
    const Order start{"a", "b", "c", "d", "e"};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.type);
        Views moved;
        for (char uid : item.moved)
            moved.push_back(view(uid));
        const auto before = document();
        commands().invokeCommand(std::make_shared<ArrangeObjectCommand>(moved, item.type));
        EXPECT_EQ(order(), item.expected);
        const auto after = document();
        ASSERT_TRUE(commands().undo());
        EXPECT_EQ(order(), start);
        EXPECT_EQ(document(), before);
        ASSERT_TRUE(commands().redo());
        EXPECT_EQ(document(), after);
        // Returns to the starting order, which the expected order of the next case is based on.
        ASSERT_TRUE(commands().undo());
    }
}

TEST_F(GroupArrangeTest, FlipsUndoByteForByteAndAGroupMirrorsItsMembers)
{
    fiveRectangles();
    for (const auto& type : {ArrangeActions::FLIP_HORIZONTAL, ArrangeActions::FLIP_VERTICAL}) {
        SCOPED_TRACE(type);
        // The document writes no flip of a plain rectangle; its flags carry it.
        expectByteForByteUndo(std::make_shared<ArrangeObjectCommand>(Views{view('a'), view('e')}, type), false);
        // The check before left the flip undone, so it is applied again to look at the flags.
        ASSERT_TRUE(commands().redo());
        EXPECT_TRUE(type == ArrangeActions::FLIP_VERTICAL ? view('e')->shape()->isVerticalFlip()
                                                          : view('e')->shape()->isHorizontalFlip());
        ASSERT_TRUE(commands().undo());
        // Both flags must be clear here, or the next type would start from a flipped rectangle.
        EXPECT_FALSE(view('a')->shape()->isHorizontalFlip() || view('a')->shape()->isVerticalFlip());
    }
    const auto grouped = group({view('b'), view('c')});
    const auto member = std::dynamic_pointer_cast<riaFramework::data::ShapeBasic>(view('b')->shape());
    // Read after grouping, so the later comparisons cover the flip alone and not what grouping may
    // do to x. As the left one of two equal rectangles, b has to move when mirrored; a member in
    // the middle of the box would keep its x.
    const double memberX = member->x();
    commands().invokeCommand(
        std::make_shared<ArrangeObjectCommand>(Views{grouped->shapeView()}, ArrangeActions::FLIP_HORIZONTAL));
    EXPECT_TRUE(grouped->shapeView()->shape()->isHorizontalFlip());
    EXPECT_NE(member->x(), memberX) << "the members are mirrored across the group box";
    EXPECT_TRUE(member->isHorizontalFlip());
    ASSERT_TRUE(commands().undo());
    EXPECT_FALSE(grouped->shapeView()->shape()->isHorizontalFlip());
    EXPECT_FALSE(member->isHorizontalFlip());
    EXPECT_EQ(member->x(), memberX);
}

TEST_F(GroupArrangeTest, FlippingGroupsAndUndoingGiveTheMemberPlacesBackExactly)
{
    // Needs a name to live until the end of the test; an unnamed temporary would be destroyed at
    // the end of this statement.
    const test::GeometryViewFactory::Installed lines;
    fiveRectangles();
    auto line = std::make_shared<riaFramework::data::ShapeLine>(30, 70, 133, 95);
    line->accept(*riaFramework::factories::Visitor::instance());
    const auto lineView = riaFramework::factories::Visitor::instance()->view();
    ASSERT_TRUE(lineView);
    canvas().addShape(lineView);
    // Fractions such as 1/6 and 5/6 do not come back exactly from mirroring twice.
    auto flipped = group({view('b'), view('c'), lineView})->shapeView();
    // The first round flips a group of two rectangles and a line. The second wraps that group
    // together with d, so the flip and its undo have to reach members two levels down.
    for (int nesting = 0; nesting < 2; ++nesting) {
        SCOPED_TRACE(nesting);
        if (nesting == 1)
            flipped = group({flipped, view('d')})->shapeView();
        for (const auto& type : {ArrangeActions::FLIP_HORIZONTAL, ArrangeActions::FLIP_VERTICAL}) {
            SCOPED_TRACE(type);
            expectByteForByteUndo(std::make_shared<ArrangeObjectCommand>(Views{flipped}, type));
        }
    }
}

TEST_F(GroupArrangeTest, OtherArrangeTypesChangeNothingAndSucceed)
{
    fiveRectangles();
    const auto before = document();
    // The word spin is wrapped in std::string because a braced list in a range-for must have a
    // single element type.
    for (const auto& type : {ArrangeActions::GROUP, ArrangeActions::UNGROUP, std::string("spin")}) {
        commands().invokeCommand(std::make_shared<ArrangeObjectCommand>(Views{view('a')}, type));
        EXPECT_EQ(document(), before);
    }
    // Unlike the grouping of a single view, a type that changes nothing counts as success and
    // enters the history.
    EXPECT_TRUE(commands().isUndoable());
}

}  // namespace
