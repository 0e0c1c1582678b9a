/*
 * Checks how free-hand strokes and poly-lines keep their points while they are drawn, moved,
 * resized, flipped, animated, copied and edited with the transform tool. Points enter through drag
 * or setPoints, preDraw builds the path, and later changes of the box map the points themselves
 * into the new box, while a rotation stays in a transform and leaves them alone. Flips wait until
 * the next mapping and are then used up. The last test drives the same mapping through a real
 * handle drag and its undo.
 */
#include "TransformTool/support/Canvas.h"

#include "TransformTool/Types/RectangularTransformData.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/Path.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/display/ImageCompare.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

using platform::display::geom::Point;
using platform::display::geom::Rectangle;
using riaFramework::data::ShapeFreehand;
using riaFramework::data::ShapePolyLine;
using riaFramework::events::ShapeEvent;
using riaFramework::utils::FormattingUtils;
using Points = std::vector<Point>;

namespace {

// Makes a finished stroke of either kind: the points go in one by one as from a pointer, and
// preDraw then builds the path, so that box setters have an extent to map from.
template <class T = ShapeFreehand>
std::shared_ptr<T> stroke(std::initializer_list<Point> points)
{
    auto shape = std::make_shared<T>();
    for (Point p : points)
        shape->drag(p);
    shape->preDraw();
    return shape;
}

// Transform data of a box; crossed corners where flipped.
TransformTool::TransformDataPtr boxData(double x, double y, double w, double h, bool hFlip = false, double rotation = 0)
{
    using namespace TransformTool;
    // The corners go in as (x, y) and (x + w, y + h) whether or not the box is flipped; the flip
    // travels as a flag of its own.
    return std::make_shared<Types::RectangularTransformData>(std::make_shared<ControlPoint>(x, y),
        std::make_shared<ControlPoint>(x + w, y + h), 255, rotation, hFlip, false);
}

void expectPoints(const Points& actual, const Points& expected, const char* what = "")
{
    SCOPED_TRACE(what);
    // A size mismatch leaves this helper at once, which keeps the loop from reading past the
    // shorter list; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

}  // namespace

TEST(ShapeFreehand, TwoPointsMakeAStrokeAndOnlyAClosedOneTakesAFill)
{
    auto shape = std::make_shared<ShapeFreehand>();
    int updates = 0;
    // Counts an event only when it names this very shape as its source.
    shape->addEventListener(ShapeEvent::SHAPE_UPDATED, [&](ShapeEvent& e) { updates += e.shape == shape; });
    Point p(0, 0);
    shape->drag(p);
    EXPECT_FALSE(shape->isShapeValid());
    p = Point(10, 5);
    shape->drag(p);
    EXPECT_TRUE(shape->isShapeValid());
    EXPECT_EQ(updates, 2);

    // A third point 0.001 away from the first is still an open end: closing takes more than coming
    // near. Setting a fill or a fill type on such a stroke has no effect.
    p = Point(0.001, 0);
    shape->drag(p);
    shape->setFill(FormattingUtils::createFill(0, {0xFF0000}, 1));
    shape->setFillType(3);
    EXPECT_FALSE(shape->enclosedShape());
    EXPECT_FALSE(shape->fill()) << "an open stroke drops the fill";
    EXPECT_EQ(shape->fillType(), 0);

    // points() hands out the live list, so writing the first point's place over the last one
    // closes the stroke without another drag.
    shape->points().back() = Point(0, 0);
    shape->setFill(FormattingUtils::createFill(0, {0xFF0000}, 1));
    shape->setFillType(3);
    EXPECT_TRUE(shape->enclosedShape());
    EXPECT_TRUE(shape->fill());
    EXPECT_EQ(shape->fillType(), 3);

    shape->preDraw();
    EXPECT_EQ(shape->path()->commands().size(), 3u) << "a move and two lines; never closed";
    EXPECT_EQ(shape->bounds(), Rectangle(0, 0, 10, 5));
}

TEST(ShapeFreehand, APolyLineKeepsARubberBandPointUntilItIsFinished)
{
    auto poly = std::make_shared<ShapePolyLine>();
    int updates = 0;
    poly->addEventListener(ShapeEvent::SHAPE_UPDATED, [&](ShapeEvent&) { ++updates; });
    Point p(1, 1);
    // Removing from an empty line does nothing and sends no update.
    poly->removeLastPoint();
    EXPECT_EQ(updates, 0);
    poly->addTemporaryPoint(p);
    poly->removeLastPoint();
    EXPECT_EQ(poly->points().size(), 1u) << "the one point stays";
    EXPECT_EQ(updates, 1) << "only the move sent an update";

    // With one fixed point the first move appends (2, 2); the second replaces it with (3, 3), so
    // the band does not pile up points.
    for (Point move : {Point(2, 2), Point(3, 3)})
        poly->addTemporaryPoint(move);
    expectPoints(poly->points(), {{1, 1}, {3, 3}});
    Point click(3, 3);
    // A click appends as well: the band point at (3, 3) becomes fixed and the new last point takes
    // over as the band. Finishing the line then drops just that extra point.
    poly->drag(click);
    expectPoints(poly->points(), {{1, 1}, {3, 3}, {3, 3}});
    poly->removeLastPoint();
    expectPoints(poly->points(), {{1, 1}, {3, 3}});
    EXPECT_EQ(poly->bounds(), Rectangle(1, 1, 2, 2)) << "the path was rebuilt";
}

TEST(ShapeFreehand, MovingResizingAndFlippingMapThePointsIntoTheNewBox)
{
    auto shape = stroke({{0, 0}, {10, 10}, {4, 2}});
    shape->setX(5);
    expectPoints(shape->points(), {{5, 0}, {15, 10}, {9, 2}});
    // Width scales from the left edge: the third point lies 4 right of x = 5, and 4 * 20 / 10 puts
    // it at 5 + 8 = 13.
    shape->setWidth(20);
    expectPoints(shape->points(), {{5, 0}, {25, 10}, {13, 2}});
    EXPECT_EQ(shape->width(), 20);
    shape->setHeight(std::nan(""));
    EXPECT_EQ(shape->height(), 10) << "NaN is ignored";

    // A transform that flips horizontally and keeps the box mirrors about its vertical centre line.
    shape->setTransformData(boxData(5, 0, 20, 10, true, 30));
    // Flag and rotation are readable at once, but the mirroring waits for preDraw. The centre line
    // is x = 15, so each x becomes 30 - x: 5 goes to 25 and 13 to 17.
    EXPECT_TRUE(shape->isHorizontalFlip());
    EXPECT_EQ(shape->rotation(), 30);
    EXPECT_EQ(shape->rotateTransform()->scaleX(), 1) << "mirrored in the points, never by the transform";
    expectPoints(shape->points(), {{5, 0}, {25, 10}, {13, 2}}, "the points follow at the next preDraw");
    shape->preDraw();
    expectPoints(shape->points(), {{25, 0}, {5, 10}, {17, 2}});
    EXPECT_EQ(shape->path()->transform(), shape->rotateTransform()) << "the drawn path turns with the shape";
}

TEST(ShapeFreehand, AFlipFlagShowsAtTheNextMappingAndTwoFlipsCancel)
{
    auto shape = stroke({{0, 0}, {10, 10}, {2, 6}});
    // Setting and clearing the flag before any mapping leaves no mirroring due, so setX only
    // shifts the points by 1.
    shape->setIsHorizontalFlip(true);
    shape->setIsHorizontalFlip(false);
    shape->setX(1);
    expectPoints(shape->points(), {{1, 0}, {11, 10}, {3, 6}}, "nothing left to mirror");

    // The lasting flag and the pending one differ: the first says how the shape stands, the second
    // that its points have still to be mirrored. The next mapping uses up the pending one, here
    // turning y = 6 into 10 - 6 = 4, and the move after that keeps the 4.
    shape->setIsVerticalFlip(true);
    EXPECT_TRUE(shape->pendingFlipY());
    shape->setX(0);
    expectPoints(shape->points(), {{0, 10}, {10, 0}, {2, 4}});
    shape->setX(1);
    expectPoints(shape->points(), {{1, 10}, {11, 0}, {3, 4}}, "mirrored once only");

    // A copy of the flipped stroke has its points in place and mirrors nothing when first moved.
    auto copy = std::dynamic_pointer_cast<ShapeFreehand>(shape->clone());
    ASSERT_TRUE(copy);
    copy->preDraw();
    EXPECT_TRUE(copy->isVerticalFlip());
    EXPECT_FALSE(copy->pendingFlipY());
    copy->setX(0);
    expectPoints(copy->points(), {{0, 10}, {10, 0}, {2, 4}});
}

// An axis without extent has no scale, since new size over old size would divide by zero. Points
// on it move to the new box's origin and ignore its size there: the vertical stroke widened to 20
// stays at x = 5, and the dot lands with both points on (10, 20). The other axis scales as usual,
// so in the second case y = 10 becomes 2 + 10 * 2 = 22.
TEST(ShapeFreehand, StrokesWithoutExtentOnAnAxisKeepFinitePoints)
{
    struct Case {
        const char* what;
        Points points;
        Rectangle to;
        Points expected;
    };
    for (const auto& c : {
             Case{"a vertical stroke made wider", {{5, 0}, {5, 10}}, Rectangle(5, 0, 20, 10), {{5, 0}, {5, 10}}},
             Case{"a vertical stroke moved and made taller", {{5, 0}, {5, 10}}, Rectangle(8, 2, 0, 20), {{8, 2}, {8, 22}}},
             Case{"a horizontal stroke", {{0, 3}, {10, 3}}, Rectangle(0, 10, 20, 40), {{0, 10}, {20, 10}}},
             Case{"a dot", {{4, 4}, {4, 4}}, Rectangle(10, 20, 30, 40), {{10, 20}, {10, 20}}},
         }) {
        auto shape = std::make_shared<ShapeFreehand>();
        shape->setPoints(c.points);
        shape->preDraw();
        shape->setTransformData(boxData(c.to.x, c.to.y, c.to.width, c.to.height));
        shape->preDraw();
        // Compares for finiteness first and stops there, so that a NaN is reported with the name
        // of its case.
        for (const auto& p : shape->points())
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.what;
        expectPoints(shape->points(), c.expected);
    }
}

TEST(ShapeFreehand, AnAnimationScalesFromTheOffsetsAndEndsOnTheOriginalPoints)
{
    auto shape = stroke({{10, 10}, {20, 30}, {30, 10}});
    const Points before = shape->points();
    // While animating, the points are worked out from their offsets to the box as it was at the
    // start. Offsets 0, 10 and 20 scaled by 40 / 20 give x = 10, 30 and 50; moving to 0 keeps that
    // scale. Switching off puts the original points back exactly, whatever the steps between did.
    shape->setIsAnimating(true);
    shape->setWidth(40);
    expectPoints(shape->points(), {{10, 10}, {30, 30}, {50, 10}});
    shape->setX(0);
    expectPoints(shape->points(), {{0, 10}, {20, 30}, {40, 10}});
    shape->setIsAnimating(false);
    expectPoints(shape->points(), before);
    EXPECT_EQ(shape->bounds(), Rectangle(10, 10, 20, 20)) << "the path was rebuilt";

    auto flat = stroke({{0, 5}, {10, 5}});
    flat->setIsAnimating(true);
    flat->setHeight(30);
    expectPoints(flat->points(), {{0, 5}, {10, 5}}, "an axis without extent scales by 1");
    flat->setIsAnimating(false);
}

TEST(ShapeFreehand, CopiesKeepTheirKindAndPaintsOfTheirOwn)
{
    // First and last point coincide, which the stroke needs to take the fill set below.
    auto poly = stroke<ShapePolyLine>({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    poly->setStroke(FormattingUtils::createStroke(0x112233, 1, 4));
    poly->setPatternType(2);
    poly->setDecorators({FormattingUtils::createStrokePattern(poly->stroke(), 2)});
    poly->setFillType(5);
    poly->setFill(FormattingUtils::createFill(0, {0x336699}, 0.8));

    auto copy = std::dynamic_pointer_cast<ShapePolyLine>(poly->clone());
    // The cast proves that cloning keeps the derived kind; a copy of the base kind would draw but
    // be visited as a free-hand stroke.
    ASSERT_TRUE(copy) << "a poly-line's copy is a poly-line";
    test::RecordingShapeVisitor visitor;
    copy->accept(visitor);
    EXPECT_EQ(visitor.operations(), std::vector<std::string>{"visitPolyLine"});
    expectPoints(copy->points(), poly->points());
    copy->points().front().x = 99;
    EXPECT_EQ(poly->points().front().x, 0) << "copies of the points";
    // Stroke and fill have to be separate objects, so that restyling the copy cannot change its
    // source, and the copy's path must use the copy's own stroke.
    EXPECT_NE(copy->stroke(), poly->stroke());
    EXPECT_EQ(copy->path()->stroke(), copy->stroke());
    EXPECT_EQ(copy->patternType(), 2);
    EXPECT_EQ(copy->fillType(), 5);
    EXPECT_TRUE(copy->fill()) << "a closed copy stays filled";
    EXPECT_NE(copy->fill(), poly->fill());
    EXPECT_EQ(copy->path()->decorators(), poly->path()->decorators());

    auto freehand = stroke({{0, 0}, {5, 5}});
    // The same visitor goes on collecting, so the poly-line's entry stays in front in the
    // comparison below.
    freehand->accept(visitor);
    auto freehandCopy = freehand->clone();
    EXPECT_FALSE(std::dynamic_pointer_cast<ShapePolyLine>(freehandCopy));
    freehandCopy->accept(visitor);
    EXPECT_EQ(visitor.operations(), (std::vector<std::string>{"visitPolyLine", "visitFreehand", "visitFreehand"}));

    freehand->indent(3, -2);
    expectPoints(freehand->points(), {{3, -2}, {8, 3}});
}

TEST(ShapeFreehand, AClosedStrokeIsFilledAndTurnedAboutItsCentreWhenDrawn)
{
    // The slanted edge is the line x + y = 60. Pixel (20, 20) adds up to 40 and is inside, (42,
    // 42) to 84 and is outside.
    auto triangle = stroke({{10, 10}, {50, 10}, {10, 50}, {10, 10}});
    triangle->setStroke(FormattingUtils::createStroke(0, 0, 0));
    triangle->setFill(FormattingUtils::createFill(0, {0xFF0000}, 1));
    // Paints the triangle in its present state onto a new white image, so no pixel of an earlier
    // state can satisfy a check.
    const auto render = [&] {
        platform::display::Shape surface;
        triangle->draw(surface.graphics());
        auto image = platform::display::BitmapData::create(100, 100, false, 0xFFFFFFFF);
        image->draw(surface);
        return image;
    };
    auto upright = render();
    EXPECT_TRUE(test::pixelIs(*upright, 20, 20, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*upright, 42, 42, 0xFFFFFFFF));

    // A half turn about (30, 30) sends (x, y) to (60 - x, 60 - y). Pixel (42, 42) now shows what
    // was at (18, 18), inside, and the other way round.
    triangle->setRotation(180);
    auto turned = render();
    EXPECT_TRUE(test::pixelIs(*turned, 42, 42, 0xFFFF0000)) << "turned about (30, 30)";
    EXPECT_TRUE(test::pixelIs(*turned, 18, 18, 0xFFFFFFFF));
    EXPECT_EQ(triangle->bounds(), Rectangle(10, 10, 40, 40)) << "the points themselves stay";

    triangle->setRotation(0);
    // The triangle now runs from x = 10 to 90. At (70, 15) the shares 60 / 80 and 5 / 40 add up to
    // 0.875, still below 1 and so inside; at (70, 40) they come to 1.5.
    triangle->setWidth(80);
    auto wider = render();
    EXPECT_TRUE(test::pixelIs(*wider, 70, 15, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*wider, 70, 40, 0xFFFFFFFF));
}

namespace {

struct StrokesOnTheTool : test::transform::Canvas {};

}  // namespace

TEST_F(StrokesOnTheTool, TheBoxHandlesWriteTheTransformDataBack)
{
    // The cast gives both entries one type, which a braced list in a range loop needs. The two
    // kinds go through the same steps.
    for (auto shape : {stroke({{100, 100}, {140, 120}, {120, 140}}), std::static_pointer_cast<ShapeFreehand>(stroke<ShapePolyLine>({{100, 100}, {140, 120}, {120, 140}}))}) {
        coordinator->addTransformable(shape);
        // Work put off while the shape was added has to run before its tool can be dragged.
        clock.runDeferred();
        // Pulling the corner from (140, 140) to (180, 180) doubles the box about (100, 100), so
        // (140, 120) goes to (180, 140).
        dragHandle(static_cast<TransformTool::Types::TransformToolBase&>(*shape->transformTool()), "br", 180, 180);
        shape->preDraw();
        EXPECT_EQ(shape->bounds(), Rectangle(100, 100, 80, 80));
        expectPoints(shape->points(), {{100, 100}, {180, 140}, {140, 180}});
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().objects.front(), shape);
        // Undo writes the data recorded before the gesture back.
        shape->setTransformData(records.back().olds.front());
        shape->preDraw();
        expectPoints(shape->points(), {{100, 100}, {140, 120}, {120, 140}}, "undone");
        // Empties the tool's canvas so that the second kind is edited alone.
        coordinator->clear();
    }
}
