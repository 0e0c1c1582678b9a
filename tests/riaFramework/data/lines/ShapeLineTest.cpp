/*
 * Checks how straight and curved line shapes react to being drawn, edited through transform data,
 * animated, copied, visited and dragged by handles on a canvas. The early tests work on bare
 * shapes: they change a shape through its setters or drag, call preDraw where drawing commands are
 * wanted, and compare points, bounds and commands. A small recorder attached beforehand gathers
 * the events sent along the way. The last test puts the same shapes under a transform tool, so
 * that a handle drag travels through the tool into the shape's transform data and on into its
 * points.
 */
#include "TransformTool/support/Canvas.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/Path.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using platform::display::geom::Point;
using platform::display::geom::Rectangle;
using platform::vector::PathCommand;
using riaFramework::data::ShapeCurve;
using riaFramework::data::ShapeLine;
using riaFramework::events::ShapeEvent;
using riaFramework::utils::FormattingUtils;

namespace {

// Stands for a coordinate that was not set. NaN is unequal even to itself, so the tests look for
// it with std::isnan; EXPECT_EQ against this value would fail every time.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// What a shape sends: shape events by type (with whether they carry the shape) and property changes.
struct Sent {
    // The listeners capture this and are not removed here, so a recorder must stay where it was
    // built and outlive the last event of its source. Events sent before it is constructed are
    // missed, which the tests use to leave setup out of the record.
    template <class Source>
    explicit Sent(Source& source)
    {
        source.addEventListener(
            ShapeEvent::SHAPE_UPDATED, [this](ShapeEvent& e) { shapeEvents.push_back(e.type() + (e.shape ? "+shape" : "")); });
        source.addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE,
            [this](platform::core::PropertyChangeEvent& e) { properties.push_back(e.property()); });
    }
    std::vector<std::string> shapeEvents;
    std::vector<std::string> properties;
};

// Returns the keys in the container's own iteration order, so a comparison with a list checks the
// order of the control points as well as their names.
std::vector<std::string> keysOf(const TransformTool::TransformData& data)
{
    std::vector<std::string> keys;
    for (const auto& [key, point] : *data.controlPoints)
        keys.push_back(key);
    return keys;
}

}  // namespace

TEST(ShapeLine, ALineIsKeptOnlyWhenItsEndIsDrawnFiveOrMoreAway)
{
    auto line = std::make_shared<ShapeLine>(100, 100, 100, 100);
    Sent sent(*line);
    EXPECT_FALSE(line->isShapeValid()) << "a click without movement";
    // The offset is (3, 4), and the root of 9 + 16 is 5, so this pins the limit itself as valid.
    Point to(103, 104);  // exactly 5 away
    line->drag(to);
    EXPECT_EQ(line->x1(), 103);
    EXPECT_EQ(line->y1(), 104);
    EXPECT_TRUE(line->isShapeValid());
    // The offset (3, 3.5) has a length of about 4.61, just under the limit, and validity is lost
    // again: it follows the present points and is not remembered from the earlier drag.
    to = Point(103, 103.5);
    line->drag(to);
    EXPECT_FALSE(line->isShapeValid());
    EXPECT_TRUE(sent.shapeEvents.empty()) << "a line's drag sends nothing";

    // preDraw turns the present points into drawing commands and clears the invalidated flag, so
    // it has to come before the commands are read.
    line->preDraw();
    EXPECT_EQ(line->commands(), (std::vector<PathCommand>{{PathCommand::MOVE_TO, 100, 100}, {PathCommand::LINE_TO, 103, 103.5}}));
    EXPECT_FALSE(line->invalidated());
    EXPECT_EQ(line->bounds(), Rectangle(100, 100, 3, 3.5));
}

TEST(ShapeLine, UnsetPointsReadZeroAndTheLineListsItsFourNumbers)
{
    ShapeLine line(10, 20, 30.5, 40);
    EXPECT_EQ(line.toString(), "(10, 20, 30.5, 40)");
    line.setX1(NaN);
    EXPECT_EQ(line.x1(), 0) << "a stored NaN reads 0";
    EXPECT_TRUE(std::isnan(line.width())) << "the stored size is not derived from the points";

    // A default curve shows both ways of reading an unset point: the single coordinate getters
    // give 0, while startPoint hands out the raw NaN. Code that must tell unset from a real 0
    // needs the point.
    ShapeCurve curve;
    EXPECT_EQ(curve.x(), 0);
    EXPECT_EQ(curve.cy(), 0);
    EXPECT_TRUE(std::isnan(curve.startPoint().x));
    EXPECT_FALSE(curve.isShapeValid()) << "start and end unset";
}

TEST(ShapeLine, ACurveDrawnOutIsStraightUntilItsControlHandleIsMoved)
{
    auto curve = std::make_shared<ShapeCurve>(0, 0, 0, 0);  // as the drawing manager makes it: no control point
    Sent sent(*curve);
    Point to(10, 0);
    curve->drag(to);
    // With no control point set, drag puts it midway between start and end: (0 + 10) / 2 = 5 on
    // the x axis.
    EXPECT_EQ(curve->controlPoint(), Point(5, 0));
    EXPECT_EQ(sent.shapeEvents, std::vector<std::string>{"shapeUpdated+shape"});
    EXPECT_TRUE(curve->isShapeValid());

    // The control point after a drag of its handle, through the data the tool writes back.
    auto data = curve->transformData();
    EXPECT_EQ(keysOf(*data), (std::vector<std::string>{"start", "end", "control"}));
    // This changes the data object alone; the curve takes the new control point when the data is
    // handed to setTransformData.
    data->controlPoints->get("control")->y = 20;
    curve->setTransformData(data);
    EXPECT_EQ(curve->controlPoint(), Point(5, 20));
    EXPECT_EQ(sent.shapeEvents.back(), "shapeUpdated") << "the curve's own update carries no shape";

    curve->preDraw();
    EXPECT_EQ(curve->path()->commands(),
        (std::vector<PathCommand>{{PathCommand::MOVE_TO, 0, 0}, {PathCommand::CURVE_TO, 10, 0, 5, 20}}));
    const Rectangle b = curve->bounds();
    EXPECT_EQ(b.width, 10);
    // At the middle of a quadratic curve the control point has weight one half and each end one
    // quarter, so y is 0.5 * 20 = 10. A box around the control point would be 20 high.
    EXPECT_DOUBLE_EQ(b.height, 10) << "the true extent of the bend, half way to the control point";
}

TEST(ShapeLine, TransformDataNamesThePointsAndOnlyTheCurveCarriesARotation)
{
    auto line = std::make_shared<ShapeLine>(10, 20, 30, 40);
    line->setRotation(30);
    auto data = line->transformData();
    EXPECT_EQ(keysOf(*data), (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(data->rotation, 0);
    EXPECT_NE(line->transformData(), data) << "a new object each time";

    // Attached after setRotation, so the rotation change is not among the recorded properties.
    Sent sent(*line);
    data->controlPoints->get("start")->x = 15;
    data->controlPoints->get("end")->y = 45;
    data->rotation = 90;
    line->setTransformData(data);
    EXPECT_EQ(line->x(), 15);
    EXPECT_EQ(line->y1(), 45);
    EXPECT_EQ(line->rotation(), 30) << "the data's rotation is ignored";
    EXPECT_TRUE(sent.shapeEvents.empty());
    // Of the two start coordinates only x differs, 15 against 10, while y stays 20. The moved end
    // is not listed by a name of its own; it is covered by the closing transformData notice.
    EXPECT_EQ(sent.properties, (std::vector<std::string>{"x", "transformData"})) << "y did not change";

    auto curve = std::make_shared<ShapeCurve>(1, 2, 3, 4, 5, 6);
    curve->setRotation(30);
    auto curveData = curve->transformData();
    EXPECT_EQ(curveData->rotation, 30);
    EXPECT_EQ(curveData->controlPoints->get("control")->toPoint(), Point(5, 6));
}

TEST(ShapeLine, AnAnimationScalesThePointsAboutTheStartAndPutsThemBackAfterwards)
{
    ShapeLine line(10, 10, 40, 30);
    // Starting the animation captures the offsets from start to end, here (30, 20), and makes them
    // the width and height. Later sizes are scaled against these captured numbers: 10 + 30 * 60 /
    // 30 = 70.
    line.setIsAnimating(true);
    EXPECT_EQ(line.width(), 30);
    line.setWidth(60);
    EXPECT_EQ(line.x1(), 70) << "twice the horizontal offset";
    line.setX(20);  // the end moves along, scaled as the width now is
    EXPECT_EQ(line.x1(), 80);
    // The captured offset (30, 20) is applied to the present start (20, 10), giving the end (50,
    // 30). The move made during the animation therefore stays and the scaling goes.
    line.setIsAnimating(false);
    EXPECT_EQ(line.x1(), 50) << "back at the captured offset from wherever the start is";
    EXPECT_EQ(line.y1(), 30);

    ShapeLine vertical(10, 10, 10, 50);
    vertical.setIsAnimating(true);
    // The captured width is 0, so there is no ratio to scale by; dividing 25 by it would give no
    // usable coordinate. The height does have an extent, and 10 + 40 * 80 / 40 = 90.
    vertical.setWidth(25);
    EXPECT_EQ(vertical.x1(), 10) << "an axis without extent keeps the start's coordinate";
    vertical.setHeight(80);
    EXPECT_EQ(vertical.y1(), 90);
    vertical.setIsAnimating(false);

    // The width of 25 set during the animation is gone by now and reads NaN again.
    vertical.setHeight(7);
    EXPECT_EQ(vertical.height(), 7);
    EXPECT_TRUE(std::isnan(vertical.width())) << "outside an animation only the stored value changes";
    EXPECT_EQ(vertical.y1(), 50);

    ShapeCurve curve(0, 0, 20, 0, 10, -10);
    curve.setIsAnimating(true);
    // The size comes from the points, control point included: y runs from -10 to 0, hence 10. The
    // drawn bend would reach only half as far.
    EXPECT_EQ(curve.width(), 20);
    EXPECT_EQ(curve.height(), 10);
    curve.setWidth(40);
    curve.setHeight(30);
    // The axes scale separately: width 40 / 20 doubles the x offsets, height 30 / 10 triples the y
    // offsets, so the control point (10, -10) goes to (20, -30).
    EXPECT_EQ(curve.endPoint(), Point(40, 0));
    EXPECT_EQ(curve.controlPoint(), Point(20, -30));
    curve.setIsAnimating(false);
    EXPECT_EQ(curve.endPoint(), Point(20, 0));
    EXPECT_EQ(curve.controlPoint(), Point(10, -10));
}

TEST(ShapeLine, CopiesAndPasteOffsets)
{
    auto line = std::make_shared<ShapeLine>(10, 20, 30, 40);
    line->setStroke(FormattingUtils::createStroke(0xFF0000, 0.5, 3));
    line->setPatternType(3);
    line->setDecorators({FormattingUtils::createStrokePattern(line->stroke(), 3)});
    line->setIsHorizontalFlip(true);
    line->setPercentX1(0.5);

    auto copy = std::dynamic_pointer_cast<ShapeLine>(line->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->toString(), "(10, 20, 30, 40)");
    ASSERT_TRUE(copy->stroke());
    EXPECT_NE(copy->stroke(), line->stroke()) << "a stroke of its own";
    EXPECT_EQ(copy->stroke()->weight(), 3);
    EXPECT_EQ(copy->patternType(), 3);
    EXPECT_EQ(copy->decorators(), line->decorators());
    EXPECT_TRUE(copy->isHorizontalFlip());
    EXPECT_TRUE(std::isnan(copy->percentX1())) << "the group copies the percent fields";
    EXPECT_NE(copy->uid(), line->uid());

    copy->indent(5, -5);
    EXPECT_EQ(copy->toString(), "(15, 15, 35, 35)");

    // Four arguments leave the control point unset, which is the case the copy and the indent
    // below depend on.
    auto curve = std::make_shared<ShapeCurve>(0, 0, 10, 0);
    curve->setStroke(FormattingUtils::createStroke(0x00FF00, 1, 2));
    curve->setDecorators({FormattingUtils::createStrokePattern(curve->stroke(), 2)});
    EXPECT_EQ(curve->path()->stroke(), curve->stroke()) << "the inner path draws with the stroke";
    auto curveCopy = std::dynamic_pointer_cast<ShapeCurve>(curve->clone());
    ASSERT_TRUE(curveCopy);
    EXPECT_TRUE(std::isnan(curveCopy->controlPoint().x)) << "an unset control point stays unset";
    EXPECT_EQ(curveCopy->path()->decorators(), curve->path()->decorators());
    EXPECT_NE(curveCopy->path()->stroke(), curve->path()->stroke());
    curveCopy->indent(3, 4);
    EXPECT_EQ(curveCopy->endPoint(), Point(13, 4));
    EXPECT_EQ(curveCopy->controlPoint(), Point(3, 4)) << "an unset point reads 0 and moves from there";
}

TEST(ShapeLine, EachKindCallsItsOwnVisit)
{
    test::RecordingShapeVisitor visitor;
    auto line = std::make_shared<ShapeLine>();
    auto curve = std::make_shared<ShapeCurve>();
    line->accept(visitor);
    curve->accept(visitor);
    ASSERT_EQ(visitor.visits.size(), 2u);
    EXPECT_EQ(visitor.visits[0].operation, "visitLine");
    EXPECT_EQ(visitor.visits[1].operation, "visitCurve");
}

namespace {

// Puts a shape under the canvas's transform tool. The deferred work is run at once, because the
// tests ask for the shape's tool right after adding it.
struct LinesOnTheTool : test::transform::Canvas {
    template <class T>
    void add(const std::shared_ptr<T>& shape)
    {
        coordinator->addTransformable(shape);
        clock.runDeferred();
    }
};

}  // namespace

TEST_F(LinesOnTheTool, TheFreeToolWritesTheMovedPointsBack)
{
    auto line = std::make_shared<ShapeLine>(20, 20, 60, 40);
    add(line);
    // The target is given relative to the handle's centre, so the end moves by exactly (20, 10)
    // wherever the tool places the handle.
    const auto end = handleCenter(*line->transformTool(), "end");
    dragHandle(*line->transformTool(), "end", end.x + 20, end.y + 10);
    EXPECT_EQ(line->x1(), 80);
    EXPECT_EQ(line->y1(), 50);
    EXPECT_EQ(line->x(), 20);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().objects.front(), line);
    // The front entry of olds is the transform data from before the drag, so handing it back
    // restores the start and the end together.
    line->setTransformData(records.back().olds.front());
    EXPECT_EQ(line->toString(), "(20, 20, 60, 40)") << "undo writes the recorded data back";

    coordinator->clear();
    auto curve = std::make_shared<ShapeCurve>(100, 100, 100, 100);
    Point to(200, 100);
    curve->drag(to);
    add(curve);
    // The drag that drew the curve has already sent an update; recording from here on proves that
    // the handle drag sends one itself.
    Sent sent(*curve);
    dragHandle(*curve->transformTool(), "control", 153, 37);
    EXPECT_EQ(curve->controlPoint(), Point(153, 37));
    EXPECT_EQ(curve->endPoint(), Point(200, 100));
    EXPECT_FALSE(sent.shapeEvents.empty());
}
