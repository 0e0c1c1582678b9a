#include "TransformTool/support/Canvas.h"

#include "TransformTool/AlignObjects.h"
#include "TransformTool/Events/TransformContextEvent.h"
#include "TransformTool/GridModel.h"
#include "foundation/riaFramework/commands/CommandManager.h"

#include <gtest/gtest.h>

using namespace TransformTool;
using namespace TransformTool::Types;
using Events::TransformCommandEvent;
using platform::display::geom::Rectangle;
using platform::runtime::KeyboardEvent;
using test::transform::TestBox;
using test::transform::TestLine;

namespace {

struct Coordinator : test::transform::Canvas {
    // A press on the object's body, the editor's decision to drag it, then the pointer's travel.
    void dragBody(const TransformTool::ITransformablePtr& object, Point from, Point to)
    {
        input.move(from.x, from.y).press(from.x, from.y);
        coordinator->startDrag(object);
        input.move((from.x + to.x) / 2, (from.y + to.y) / 2).move(to.x, to.y).release(to.x, to.y);
    }
    GridModelPtr snappingGrid(double step)
    {
        auto grid = std::make_shared<GridModel>();
        grid->setGridBounds(Rectangle(0, 0, 400, 300));
        grid->setXStep(step);
        grid->setYStep(step);
        grid->setSnapToGrid(true);
        return grid;
    }
};

// The undoable change of one record: its objects take the new geometry, or back the old.
class RecordedTransform : public foundation::riaFramework::commands::CommandBase {
public:
    explicit RecordedTransform(const test::transform::Canvas::Record& record) : m_record(record) {}
    bool execute() override { return apply(m_record.news); }
    bool unExecute() override { return apply(m_record.olds); }

private:
    bool apply(const std::vector<TransformDataPtr>& datas)
    {
        for (std::size_t i = 0; i < m_record.objects.size(); ++i)
            m_record.objects[i]->setTransformData(datas[i]->clone());
        return true;
    }
    test::transform::Canvas::Record m_record;
};

Rectangle boxOf(const TestBox& box)
{
    return {box.left, box.top, box.w, box.h};
}

}  // namespace

TEST_F(Coordinator, ABodyDragMovesTheSelectionAndIsRecordedOnce)
{
    auto a = addBox(20, 20, 40, 40);
    auto b = addBox(100, 20, 40, 40);
    auto c = addBox(180, 20, 40, 40);
    dragBody(b, Point(120, 40), Point(150, 50));
    for (const auto& box : {a, b, c})
        EXPECT_EQ(box->top, 30);
    EXPECT_EQ(a->left, 50);
    EXPECT_EQ(c->left, 210);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].command, "move");
    EXPECT_EQ(records[0].objects, (std::vector<ITransformablePtr>{a, b, c})) << "in the order of addition";
    ASSERT_EQ(records[0].olds.size(), 3u);
    ASSERT_EQ(records[0].news.size(), 3u);
    EXPECT_EQ(records[0].olds[0]->bounds(), Rectangle(20, 20, 40, 40));
    EXPECT_EQ(records[0].news[0]->bounds(), Rectangle(50, 30, 40, 40));
}

TEST_F(Coordinator, OnAScaledCanvasStagePixelsCountHalf)
{
    container->setScaleX(2);
    container->setScaleY(2);
    auto box = addBox(20, 20, 40, 40);
    dragBody(box, Point(60, 60), Point(160, 60));
    EXPECT_EQ(box->left, 70) << "100 stage pixels move the object by 50";

    auto whole = addBox(100, 100, 20, 20, RectangularTransformOptions::SHOW_MINIMAL);
    coordinator->removeTransformable(box);
    dragHandle(whole->tool(), "tl", handleCenter(whole->tool(), "tl").x + 100, handleCenter(whole->tool(), "tl").y);
    EXPECT_EQ(whole->left, 150) << "a whole-object handle too";
    EXPECT_EQ(whole->w, 20);
}

TEST_F(Coordinator, GesturesAreNamedByTheHandlePressed)
{
    struct Case {
        const char* key;
        uint32_t modifiers;
        const char* command;
    };
    for (const auto& c : {Case{"tl", 0, "scaleWithAspectRatio"}, Case{"br", KeyboardEvent::SHIFT, "scaleWithAspectRatio"},
             Case{"tr", 0, "scaleWithAspectRatio"}, Case{"bl", 0, "scaleWithAspectRatio"}, Case{"tm", 0, "scale"},
             Case{"rm", 0, "scale"}, Case{"rt", 0, "rotate"}}) {
        coordinator->clear();
        records.clear();
        auto box = addBox(100, 100, 100, 50);
        const auto at = handleCenter(box->tool(), c.key);
        dragHandle(box->tool(), c.key, at.x + 10, at.y + 10, c.modifiers);
        ASSERT_EQ(records.size(), 1u) << c.key;
        EXPECT_EQ(records[0].command, c.command) << c.key;
    }
    coordinator->clear();
    records.clear();
    auto whole = addBox(100, 100, 100, 50, RectangularTransformOptions::SHOW_MINIMAL);
    dragHandle(whole->tool(), "tl", 120, 120);
    auto line = addLine(50, 250, 150, 280);
    dragHandle(*line->transformTool(), "end", 160, 290);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].command, "scaleWithAspectRatio") << "named by its key, though it moves the box";
    EXPECT_EQ(records[1].command, "scale");
}

TEST_F(Coordinator, APressAndReleaseWithoutMovementIsStillRecorded)
{
    auto box = addBox(100, 100, 100, 50);
    const auto at = handleCenter(box->tool(), "br");
    input.press(at.x, at.y).release(at.x, at.y);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].olds[0]->bounds(), records[0].news[0]->bounds());
    EXPECT_NE(records[0].olds[0], records[0].news[0]) << "separate copies";
}

TEST_F(Coordinator, NudgesSnapOnlyWhenAsked)
{
    auto box = addBox(13, 17, 40, 40);
    coordinator->setGridModel(snappingGrid(10));
    coordinator->moveSelectedObjects(1, 0, true);
    EXPECT_EQ(box->left, 14);
    EXPECT_EQ(box->top, 17);
    coordinator->moveSelectedObjects(2, 0);
    EXPECT_EQ(box->left, 20);
    EXPECT_EQ(box->top, 20);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].command, "move");

    coordinator->clear();
    records.clear();
    coordinator->moveSelectedObjects(5, 5);
    coordinator->alignSelectedObjects(AlignObjects::LEFT);
    EXPECT_TRUE(records.empty()) << "nothing held: nothing sent";
}

TEST_F(Coordinator, AlignmentUsesTheUnturnedBoxes)
{
    auto a = addBox(50, 20, 40, 20);
    auto turned = addBox(100, 60, 100, 20, 255, 90);
    auto c = addBox(30, 120, 20, 20);
    coordinator->alignSelectedObjects(AlignObjects::LEFT);
    EXPECT_EQ(a->left, 30);
    EXPECT_EQ(turned->left, 30) << "the rotation plays no part";
    EXPECT_EQ(c->left, 30);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].objects.size(), 3u) << "one already in place is recorded all the same";
    EXPECT_EQ(records[0].command, "");

    coordinator->alignSelectedObjects(AlignObjects::BOTTOM);
    EXPECT_EQ(a->top + a->h, 140);
    EXPECT_EQ(turned->top + turned->h, 140);
    coordinator->alignSelectedObjects(AlignObjects::CENTER);
    EXPECT_EQ(turned->left + turned->w / 2, 80);
    EXPECT_EQ(c->left + c->w / 2, 80);

    coordinator->alignSelectedObjects(42);
    EXPECT_TRUE(records.back().objects.empty()) << "an unknown code sends an empty record";
}

TEST_F(Coordinator, DistributionMovesOnlyTheInnerObjects)
{
    auto left = addBox(0, 0, 20, 20);
    auto right = addBox(200, 0, 20, 20);
    auto middle = addBox(30, 50, 40, 20);
    coordinator->alignSelectedObjects(AlignObjects::DISTRIBUTE_HORIZONTALLY);
    EXPECT_EQ(left->left, 0);
    EXPECT_EQ(right->left, 200);
    EXPECT_EQ(middle->left, 90) << "gaps (10 + 130) evened to 70 each";
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].objects, (std::vector<ITransformablePtr>{middle}));

    // Overlapping neighbours give negative gaps, evened out as well.
    middle->left = 190;
    coordinator->updatePositions();
    coordinator->alignSelectedObjects(AlignObjects::DISTRIBUTE_HORIZONTALLY);
    EXPECT_EQ(middle->left, 90);

    coordinator->removeTransformable(middle);
    coordinator->alignSelectedObjects(AlignObjects::DISTRIBUTE_VERTICALLY);
    EXPECT_TRUE(records.back().objects.empty()) << "two objects without canvas bounds";
    coordinator->setCanvasBounds(Rectangle(0, 0, 400, 300));
    coordinator->alignSelectedObjects(AlignObjects::DISTRIBUTE_VERTICALLY);
    EXPECT_EQ(left->top + 10, 150);
    EXPECT_EQ(right->top + 10, 150);
}

TEST_F(Coordinator, ObjectsAreHeldOnceAndLetGo)
{
    auto box = addBox(20, 20, 40, 40);
    coordinator->addTransformable(box);
    EXPECT_EQ(coordinator->tools().size(), 1u);
    EXPECT_TRUE(coordinator->isContaining(box));
    EXPECT_FALSE(coordinator->isContaining(nullptr));
    dragBody(box, Point(40, 40), Point(50, 50));
    EXPECT_EQ(records.size(), 1u) << "one set of listeners";

    auto tool = box->transformTool();
    coordinator->removeTransformable(box);
    EXPECT_FALSE(tool->parent());
    EXPECT_FALSE(coordinator->getTransform(box));
    tool->setTransformable(box);
    container->addChild(tool);
    clock.runDeferred();
    dragHandle(*tool, "br", 100, 100);
    EXPECT_EQ(records.size(), 1u) << "a removed object's tool no longer reaches the coordinator";

    coordinator->addTransformable(box);
    EXPECT_EQ(coordinator->getTransform(box), tool.get()) << "the object's own tool serves again";

    // A tool let go before it ever spoke, held again and dragged, is recorded once.
    auto quiet = addBox(200, 20, 40, 40);
    coordinator->addTransformable(quiet);
    coordinator->removeTransformable(quiet);
    auto quietTool = quiet->transformTool();
    quietTool->setTransformable(quiet);
    container->addChild(quietTool);
    clock.runDeferred();
    dragHandle(*quietTool, "br", 260, 80);
    EXPECT_EQ(records.size(), 1u) << "a tool let go before it spoke never reaches the coordinator";
    coordinator->clear();
    coordinator->addTransformable(quiet);
    coordinator->addTransformable(quiet);
    dragHandle(*quietTool, "br", 280, 90);
    EXPECT_EQ(records.size(), 2u) << "held again, it is recorded once";
}

TEST_F(Coordinator, BringToFrontRaisesTheToolsInOrder)
{
    auto a = addBox(20, 20, 40, 40);
    auto b = addBox(100, 20, 40, 40);
    container->addChild(std::make_shared<platform::display::Sprite>());
    coordinator->bringToFront();
    EXPECT_EQ(container->getChildAt(container->numChildren() - 1).get(), b->transformTool().get());
    EXPECT_EQ(container->getChildAt(container->numChildren() - 2).get(), a->transformTool().get());
}

TEST_F(Coordinator, AVisibleAreaChangeInstallsAGridWithoutSnapping)
{
    coordinator->setGridModel(snappingGrid(10));
    auto box = addBox(20, 20, 40, 40);
    auto change = std::make_shared<Events::TransformContextEvent>(Events::TransformContextEvent::ASPECT_RATIO_CHANGE);
    change->maskRectangle = Rectangle(10, 20, 300, 200);
    container->dispatchEvent(change);
    ASSERT_TRUE(coordinator->gridModel());
    EXPECT_FALSE(coordinator->gridModel()->snapToGrid());
    EXPECT_EQ(*coordinator->gridModel()->gridBounds(), Rectangle(10, 20, 300, 200));
    EXPECT_EQ(box->tool().gridModel(), coordinator->gridModel());
}

TEST_F(Coordinator, HandleMovesByCoordinatesRecordOnlyTheirObject)
{
    auto box = addBox(100, 100, 100, 50);
    auto other = addBox(20, 200, 40, 40);
    auto* handle = coordinator->getTransform(box)->getHandle("br");
    coordinator->moveHandleStart(handle, 200, 150);
    coordinator->moveHandle(handle, 230, 170);
    EXPECT_EQ(box->w, 130);
    coordinator->moveHandleEnd(handle, 250, 190);
    EXPECT_EQ(box->w, 150) << "the last position counts";
    EXPECT_EQ(box->h, 90);
    EXPECT_EQ(other->w, 40);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].objects, (std::vector<ITransformablePtr>{box}));
    EXPECT_EQ(records[0].command, "");

    auto line = addLine(10, 10, 50, 60);
    coordinator->setGridModel(snappingGrid(10));
    auto* end = coordinator->getTransform(line)->getHandle("end");
    coordinator->moveHandleStart(end, 50, 60);
    coordinator->moveHandleEnd(end, 73, 87);
    EXPECT_EQ(line->end, Point(73, 87)) << "exactly there, without snapping";
    coordinator->moveHandle(nullptr, 1, 1);
}

TEST_F(Coordinator, UndoAndRedoRestoreEachGestureExactly)
{
    auto box = addBox(100, 100, 100, 50);
    auto other = addBox(20, 200, 40, 40);
    const Rectangle start = boxOf(*box), otherStart = boxOf(*other);
    dragBody(box, Point(150, 125), Point(170, 135));
    dragHandle(box->tool(), "br", 260, 190);
    const auto rt = handleCenter(box->tool(), "rt");
    dragHandle(box->tool(), "rt", rt.x + 60, rt.y + 60);
    ASSERT_EQ(records.size(), 3u);
    const Rectangle end = boxOf(*box), otherEnd = boxOf(*other);
    const double endAngle = box->angle;
    ASSERT_NE(endAngle, 0);

    foundation::riaFramework::commands::CommandManager commands(nullptr);
    for (const auto& record : records)
        commands.invokeCommand(std::make_shared<RecordedTransform>(record), true, false);
    EXPECT_TRUE(commands.undo());
    EXPECT_EQ(box->angle, 0);
    EXPECT_EQ(boxOf(*box), records[2].olds[0]->bounds());
    EXPECT_TRUE(commands.undo());
    EXPECT_TRUE(commands.undo());
    EXPECT_EQ(boxOf(*box), start);
    EXPECT_EQ(boxOf(*other), otherStart);
    EXPECT_FALSE(commands.undo());
    while (commands.redo()) {
    }
    EXPECT_EQ(boxOf(*box), end);
    EXPECT_EQ(boxOf(*other), otherEnd);
    EXPECT_EQ(box->angle, endAngle);
}

TEST_F(Coordinator, ALineSnappedAtCreationGetsARecordOfItsOwn)
{
    coordinator->setGridModel(snappingGrid(10));
    auto line = addLine(12, 13, 47, 58, true);
    dragBody(nullptr, Point(300, 250), Point(300, 250));  // the release that ends the drawing gesture
    EXPECT_EQ(line->start, Point(10, 13));
    EXPECT_EQ(line->end, Point(47, 60));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].command, "scale");
    EXPECT_EQ(records[0].olds[0]->controlPoints->get("start")->toPoint(), Point(12, 13)) << "before the snap";
    EXPECT_EQ(records[0].news[0]->controlPoints->get("start")->toPoint(), Point(10, 13));
    input.click(300, 250);
    EXPECT_EQ(records.size(), 1u) << "later releases send nothing";
}

TEST_F(Coordinator, MobileModeRelaysScaleGesturesAndHidesTheDraggedBody)
{
    auto box = addBox(100, 100, 100, 50);
    std::vector<std::string> relayed;
    for (const auto& type : {Events::TransformEvent::ON_INTERACTION_START, Events::TransformEvent::ON_INTERACTION})
        coordinator->addEventListener(type, [&](Events::TransformEvent& e) { relayed.push_back(e.type()); });
    const auto at = handleCenter(box->tool(), "br");
    dragHandle(box->tool(), "br", at.x + 10, at.y + 10);
    EXPECT_TRUE(relayed.empty()) << "nothing relayed outside mobile mode";

    TransformTool::TransformTool::MOBILE_MODE = true;
    dragHandle(box->tool(), "br", at.x + 20, at.y + 20);
    ASSERT_FALSE(relayed.empty());
    EXPECT_EQ(relayed.front(), "onInteractionStart");
    relayed.clear();
    dragHandle(box->tool(), "rt", 150, 40);
    EXPECT_TRUE(relayed.empty()) << "rotations are not relayed";
    dragBody(box, Point(150, 125), Point(160, 125));
    EXPECT_FALSE(box->tool().visible()) << "the tool hides itself during a body drag";
}

TEST_F(Coordinator, RebuiltHandlesFollowTheObjectAndTheTabOrder)
{
    auto accessible = std::make_shared<TransformTool::TransformTool>(container, true);
    auto box = std::make_shared<TestBox>(100, 100, 100, 50, RectangularTransformOptions::SHOW_CORNERS);
    accessible->addTransformable(box);
    clock.runDeferred();
    box->left = 20;
    accessible->updatePositions();
    EXPECT_EQ(box->tool().numChildren(), 5) << "the outline and one handle per shown point";
    EXPECT_EQ(handleCenter(box->tool(), "tl"), Point(20, 100));
    std::vector<std::string> order;
    for (const auto& stop : stage->tabOrder())
        if (auto* handle = dynamic_cast<Handles::TransformHandle*>(stop.get()))
            order.push_back(handle->controlPoint()->type);
    EXPECT_EQ(order, (std::vector<std::string>{"tl", "tr", "br", "bl"}));
    accessible->clear();
}
