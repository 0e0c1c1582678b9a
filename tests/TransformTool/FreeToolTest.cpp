/*
 * Drags the handles of lines and curves and checks the points that end up in their data: under a
 * scaled container, with a snapping grid, and while a box in the same selection is turned. The
 * fixture adds a grid helper and a plain rotation formula to the shared canvas, and the rotation
 * test compares the tool's result with that formula. Objects join the coordinator first; a drag
 * then goes through the handle named by its key.
 */
#include "TransformTool/support/Canvas.h"

#include "TransformTool/GridModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace TransformTool;
using platform::display::geom::Rectangle;
using test::transform::TestLine;

namespace {

struct FreeTool : test::transform::Canvas {
    void snapTo(double step)
    {
        auto grid = std::make_shared<GridModel>();
        grid->setGridBounds(Rectangle(0, 0, 400, 300));
        grid->setXStep(step);
        grid->setYStep(step);
        grid->setSnapToGrid(true);
        coordinator->setGridModel(grid);
    }
    // Stage y grows downwards, so positive degrees turn clockwise on screen: (60, 20) about (40,
    // 20) by 40 degrees gives about (55.32, 32.86).
    static Point turned(const Point& p, const Point& about, double degrees)
    {
        const double a = degrees * std::numbers::pi / 180;
        const double dx = p.x - about.x, dy = p.y - about.y;
        return {about.x + dx * std::cos(a) - dy * std::sin(a), about.y + dx * std::sin(a) + dy * std::cos(a)};
    }
};

void expectNear(const platform::display::geom::Point& actual, const platform::display::geom::Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

}  // namespace

TEST_F(FreeTool, PointsFollowThePointerOnAScaledCanvas)
{
    container->setScaleX(2);
    container->setScaleY(2);
    auto line = addLine(20, 20, 60, 40);
    const auto at = handleCenter(*line->transformTool(), "end");
    dragHandle(*line->transformTool(), "end", at.x + 20, at.y);
    EXPECT_EQ(line->end, Point(70, 40)) << "20 stage pixels are 10 canvas units";
    EXPECT_EQ(line->start, Point(20, 20));
}

TEST_F(FreeTool, EndPointsSlideOntoTheNearestGridLine)
{
    snapTo(10);
    auto line = addLine(20, 20, 60, 40);
    // Both coordinates lie 3 from a line here (83 from 80, 97 from 100), and y is the one that
    // moves.
    dragHandle(*line->transformTool(), "end", 83, 97);
    EXPECT_EQ(line->end, Point(83, 100)) << "the nearer line is horizontal; x stays free";
    EXPECT_EQ(line->start, Point(20, 20)) << "already on a line";

    dragHandle(*line->transformTool(), "start", 34, 46);  // 4 from both lines: the tie moves vertically
    EXPECT_EQ(line->start, Point(34, 50));

    auto curve = std::make_shared<TestLine>(100, 100, 200, 100);
    curve->control = Point(150, 50);
    coordinator->addTransformable(curve);
    clock.runDeferred();
    // The target is 3 from x = 150 and 3 from y = 40, as near to the lines as the end point that
    // snapped above.
    dragHandle(*curve->transformTool(), "control", 153, 37);
    EXPECT_EQ(*curve->control, Point(153, 37)) << "the control point never snaps";
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().command, "scale");
}

TEST_F(FreeTool, RotatingABoxTurnsLinesAndCurvesByTheChangeOnly)
{
    auto box = addBox(200, 150, 100, 50);
    auto line = addLine(20, 20, 60, 20);
    auto curve = std::make_shared<TestLine>(40, 200, 120, 200);
    curve->control = Point(80, 160);
    // Starts away from zero, so a turn by 40 that also touched the data's angle would show up as
    // 70.
    curve->angle = 30;  // already turned
    coordinator->addTransformable(curve);
    clock.runDeferred();

    const Point centre(250, 175);
    const double distance = 60;
    const double a = 40 * std::numbers::pi / 180;
    dragHandle(box->tool(), "rt", centre.x + distance * std::sin(a), centre.y - distance * std::cos(a));
    ASSERT_NEAR(box->angle, 40, 1e-6);

    // The pivot is the midpoint of the two end points, (40, 20) for the line and (80, 200) for the
    // curve; the curve's control point does not shift it.
    expectNear(line->start, turned(Point(20, 20), Point(40, 20), 40));
    expectNear(line->end, turned(Point(60, 20), Point(40, 20), 40));
    expectNear(curve->start, turned(Point(40, 200), Point(80, 200), 40));
    expectNear(*curve->control, turned(Point(80, 160), Point(80, 200), 40));
    EXPECT_EQ(curve->angle, 30) << "the data's own rotation stays";

    // A resize of the box leaves them as they are.
    const Point before = line->start;
    dragHandle(box->tool(), "rm", handleCenter(box->tool(), "rm").x + 30, handleCenter(box->tool(), "rm").y);
    EXPECT_EQ(line->start, before);
}
