/*
 * Drives shape models through their on-canvas handles and compares the resulting box with
 * hand-computed numbers. A shape is first handed to the coordinator and the deferred work is run,
 * after which its tool can be fetched and dragged. Each drag changes the model itself, so the
 * checks read the shape and not the tool. The records kept by the canvas supply the data before
 * and after a gesture, which the first test writes back as undo and redo.
 */
#include "TransformTool/support/Canvas.h"

#include "riaFramework/data/ShapeActiveArea.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeMpcInline.h"
#include "riaFramework/data/ShapeMpcMpr.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/ShapeEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace riaFramework::data;
using TransformTool::Types::RectangularTransformData;
using TransformTool::Types::TransformToolBase;

namespace {

// The landed transform tool on a stage, editing shape models through its handles.
struct ShapeEditing : test::transform::Canvas {
    // The listener is attached before the shape is registered, so updates raised during
    // registration count too. It captures the fixture, which therefore has to be alive whenever
    // the shape dispatches.
    template <class Shape>
    std::shared_ptr<Shape> add(std::shared_ptr<Shape> shape)
    {
        shape->addEventListener(riaFramework::events::ShapeEvent::SHAPE_UPDATED,
            [this](platform::core::Event&) { ++updates; });
        coordinator->addTransformable(shape);
        clock.runDeferred();
        return shape;
    }
    // The cast is unchecked and the pointer is dereferenced, so the shape must have a tool
    // already, which means calling add first.
    TransformToolBase& toolOf(ShapeBasic& shape) { return static_cast<TransformToolBase&>(*shape.transformTool()); }
    // The checks are non-fatal, so one failure still reports the other sides. The text in where
    // tells the cases of a loop apart.
    static void expectBox(ShapeBasic& shape, double x, double y, double w, double h, const std::string& where)
    {
        EXPECT_NEAR(shape.x(), x, 1e-9) << where;
        EXPECT_NEAR(shape.y(), y, 1e-9) << where;
        EXPECT_NEAR(shape.width(), w, 1e-9) << where;
        EXPECT_NEAR(shape.height(), h, 1e-9) << where;
    }

    // Shared by all shapes a test adds, so a loop over several shapes has to reset it.
    int updates = 0;
};

}  // namespace

// The corner opposite the dragged one stays put. Moving the bottom right from (200, 150) to (230,
// 180) turns 100 by 50 into 130 by 80.
TEST_F(ShapeEditing, EveryBoxKindTakesACornerDragAsTransformData)
{
    struct Kind {
        const char* name;
        std::function<std::shared_ptr<ShapeBasic>()> make;
    };
    const Kind kinds[] = {
        {"rectangle", [] { return std::make_shared<ShapeRectangle>(100, 100, 100, 50); }},
        {"ellipse", [] { return std::make_shared<ShapeEllipse>(100, 100, 100, 50); }},
        {"active area", [] { return std::make_shared<ShapeActiveArea>(100, 100, 100, 50); }},
        {"background",
            [] {
                // This constructor takes a size without a position, so the move brings the
                // background to the same starting box as the others.
                auto background = std::make_shared<ShapeBackground>(100, 50);
                background->moveTo(100, 100);
                return background;
            }},
        {"quiz placeholder", [] { return std::make_shared<ShapeMpcMpr>(100, 100, 100, 50); }},
        {"inline placeholder", [] { return std::make_shared<ShapeMpcInline>(100, 100, 100, 50); }},
    };
    for (const auto& kind : kinds) {
        // Clearing both makes records.back() below belong to this kind and not to the one before.
        coordinator->clear();
        records.clear();
        updates = 0;
        auto shape = add(kind.make());
        dragHandle(toolOf(*shape), "br", 230, 180);
        expectBox(*shape, 100, 100, 130, 80, kind.name);
        EXPECT_GT(updates, 0) << kind.name;

        // The gesture's record holds the data before and after, which undo writes back.
        ASSERT_FALSE(records.empty()) << kind.name;
        const auto& record = records.back();
        // A fatal check, because olds[0] is read next. One shape was dragged, so one entry is
        // expected.
        ASSERT_EQ(record.olds.size(), 1u) << kind.name;
        shape->setTransformData(record.olds[0]);
        expectBox(*shape, 100, 100, 100, 50, std::string(kind.name) + " undone");
        shape->setTransformData(record.news[0]);
        expectBox(*shape, 100, 100, 130, 80, std::string(kind.name) + " redone");

        // Starts from the redone box, whose right and bottom edges at 230 and 180 stay: 230 - 120
        // = 110 wide, 180 - 90 = 90 high.
        dragHandle(toolOf(*shape), "tl", 120, 90);
        expectBox(*shape, 120, 90, 110, 90, std::string(kind.name) + " top left");
    }
}

TEST_F(ShapeEditing, CrossingAndTurningMirrorAndRotateTheRectangle)
{
    auto shape = add(std::make_shared<ShapeRectangle>(100, 100, 100, 50));
    // The left edge is pulled past the right one at 200, so the box now spans 200 to 260 and the
    // shape is mirrored instead of getting a negative width.
    dragHandle(toolOf(*shape), "tl", 260, 100);
    EXPECT_TRUE(shape->isHorizontalFlip());
    EXPECT_EQ(shape->rotateTransform()->scaleX(), -1);
    expectBox(*shape, 200, 100, 60, 50, "crossed");

    // Middle of the crossed box: 200 + 60 / 2 and 100 + 50 / 2.
    const auto centre = platform::display::geom::Point(230, 125);
    // Pointer straight below the centre: half a turn.
    dragHandle(toolOf(*shape), "rt", centre.x, centre.y + 80);
    EXPECT_NEAR(shape->rotation(), 180, 1e-6);
    EXPECT_NEAR(shape->rotateTransform()->angle(), 180, 1e-6);
    // The box is stored unrotated, so half a turn leaves its four numbers alone.
    expectBox(*shape, 200, 100, 60, 50, "turned");
}

TEST_F(ShapeEditing, AnActiveAreaOffersNoRotationHandle)
{
    auto area = add(std::make_shared<ShapeActiveArea>(100, 100, 100, 50));
    EXPECT_FALSE(toolOf(*area).handle("rt"));
    // Shows that the tool does have handles, so the check above cannot pass merely because the
    // tool is empty.
    EXPECT_TRUE(toolOf(*area).handle("rm"));
}
