/*
 * Checks grid and angle snapping of the transform tools against positions worked out by hand. One
 * helper builds a grid model and another ties a box, its tool and that grid together; the tests
 * then call the tool's snapping steps directly instead of sending mouse input. Results are read
 * from the tool's control points and, where the size matters, from the edited box. The grid is set
 * before the object is attached, and moves run between a start and an end step.
 */
#include "TransformTool/support/TestShapes.h"

#include "TransformTool/GridModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TransformTool;
using namespace TransformTool::Types;
using platform::display::geom::Point;
using platform::display::geom::Rectangle;
using test::transform::TestBox;
using test::transform::TestLine;

namespace {

// Opens the snapping steps of the tool for the tables below.
struct SnapProbe : RectangularTransformTool {
    using TransformToolBase::computeDisplacementToSnap;
};

// A negative stepY, the default, means the same step on both axes: grid(10) has cells of 10 by 10,
// grid(40, 30) cells of 40 by 30. A negative first step is passed on unchanged, so grid(-10) sets
// -10 on both axes.
GridModelPtr grid(double step, double stepY = -1, double originX = 0, double originY = 0)
{
    auto model = std::make_shared<GridModel>();
    model->setGridBounds(Rectangle(originX, originY, 800, 600));
    model->setXStep(step);
    model->setYStep(stepY < 0 ? step : stepY);
    model->setSnapToGrid(true);
    return model;
}

struct Attached {
    explicit Attached(std::shared_ptr<TestBox> b, const GridModelPtr& model) : object(std::move(b))
    {
        // Goes through the member because b has been moved from and is null here.
        object->tool().setGridModel(model);
        object->tool().setTransformable(object);
    }
    RectangularTransformTool& tool() { return object->tool(); }
    // Reads the tool's current control point, so a check sees the state left by the last step.
    Point point(const char* key) { return tool().controlPoints()->get(key)->toPoint(); }
    std::shared_ptr<TestBox> object;
};

}  // namespace

TEST(TransformSnapping, DisplacementToTheNearestLine)
{
    SnapProbe probe;
    probe.setGridModel(grid(10));
    // The displacement is worked out from the position passed in, not from this point's own
    // coordinates; the point just receives the result in snapPoint.
    ControlPoint point(0, 0);
    struct Case {
        double at;
        double shift;
    };
    // With step 10, 23 is nearest to 20 (-3) and 27 to 30 (+3), while 25 lies halfway and goes to
    // the lower line (-5). Positions below the grid bounds, which start at 0, follow the same
    // rule: -13 goes to -10 and -17 to -20.
    for (const auto& c : {Case{23, -3}, Case{27, 3}, Case{25, -5}, Case{20, 0}, Case{-13, 3}, Case{-17, -3}}) {
        probe.computeDisplacementToSnap(point, Point(c.at, c.at));
        EXPECT_EQ(point.snapPoint, Point(c.shift, c.shift)) << "at " << c.at;
        EXPECT_EQ(point.toPoint(), Point(0, 0)) << "the point itself stays";
    }
    // One axis keeps the smaller displacement; a tie moves vertically.
    probe.computeDisplacementToSnap(point, Point(23, 44), true);  // (-3, +4)
    EXPECT_EQ(point.snapPoint, Point(-3, 0));
    probe.computeDisplacementToSnap(point, Point(26, 44), true);  // (+4, -4)
    EXPECT_EQ(point.snapPoint, Point(0, -4));
}

TEST(TransformSnapping, MoveSnapPutsTheNearestDrawnCornersOnLines)
{
    Attached box(std::make_shared<TestBox>(20, 40, 45, 55), grid(10));
    box.tool().executeStartMove();
    // Unsnapped the corners would land at x 23 and 68, y 41 and 96.
    box.tool().executeMove(3, 1, true);
    // In x the left edge needs -3 to reach 20 and the right edge +2 to reach 70, so the box shifts
    // by +2. In y the top needs -1 and the bottom +4, so it shifts by -1.
    EXPECT_EQ(box.point("tl"), Point(25, 40));
    EXPECT_EQ(box.point("br"), Point(70, 95));
    EXPECT_EQ(box.object->w, 45) << "a move keeps the size";
    box.tool().executeEndMove();
}

TEST(TransformSnapping, ResizeSnapFreezesAnAxisWhoseCornersShareALine)
{
    Attached box(std::make_shared<TestBox>(12, 12, 2, 30), grid(10));
    auto& points = *box.tool().controlPoints();
    ControlPointMap corners;
    // The map shares the tool's own points instead of copying them, which is why the snapped
    // values can be read back through box.point().
    for (const char* key : {"tl", "br", "tr", "bl"})
        corners.set(key, points.get(key));
    box.tool().executeResizeSnap(corners);
    // Both would land on 10: x is frozen instead of collapsing the width, and the second pass then
    // moves the box as a whole onto the nearest line.
    EXPECT_EQ(box.point("tl").x, 10);
    // The left edge is 2 away from the line and the right edge 4, so the smaller shift wins and
    // 12..14 becomes 10..12.
    EXPECT_EQ(box.point("br").x, 12);
    EXPECT_EQ(box.point("tl").y, 10);
    EXPECT_EQ(box.point("br").y, 40);

    // Now the left edge goes to 10 and the right edge to 20. The lines differ, so the axis is not
    // frozen and the width grows from 2 to 10.
    points.get("tl")->x = points.get("bl")->x = 14;
    points.get("br")->x = points.get("tr")->x = 16;
    box.tool().executeResizeSnap(corners);
    EXPECT_EQ(box.point("tl").x, 10);
    EXPECT_EQ(box.point("br").x, 20);
}

TEST(TransformSnapping, SnapOnAddFitsOneCellOrOnlyTheNearestLines)
{
    Attached scaled(std::make_shared<TestBox>(113, 57, 200, 100), grid(40, 30));
    scaled.tool().executeSnapOnAdded();
    // The centre is (213, 107), so one cell around it spans x 193..233 and y 92..122. The nearest
    // lines are then +7 and -2 away.
    EXPECT_EQ(scaled.point("tl"), Point(200, 90));
    EXPECT_EQ(scaled.point("br"), Point(240, 120));
    EXPECT_EQ(scaled.object->w, 40) << "handed to the object";
    EXPECT_EQ(scaled.point("tm"), Point(220, 90)) << "the middles follow the corners";

    auto unscaledGrid = grid(40, 30);
    unscaledGrid->setScaleShapeOnAdded(false);
    Attached moved(std::make_shared<TestBox>(113, 57, 200, 100), unscaledGrid);
    moved.tool().executeSnapOnAdded();
    // Without scaling the box just shifts: +7 in x, and +3 in y because the top is nearer to 60
    // than the bottom (157) is to 150.
    EXPECT_EQ(moved.point("tl"), Point(120, 60));
    EXPECT_EQ(moved.object->w, 200);
    EXPECT_EQ(moved.object->h, 100);
}

TEST(TransformSnapping, AngleSnapToMultiplesOfTheStep)
{
    RectangularTransformTool tool;
    struct Case {
        double angle, snapped;
    };
    // The default step is 15 and a tie goes down, so 22.5 gives 15. The result is not wrapped: 353
    // gives 360, not 0.
    for (const auto& c : {Case{22.5, 15}, Case{22.6, 30}, Case{7.5, 0}, Case{352, 345}, Case{353, 360},
             Case{-20, -15}, Case{52, 45}, Case{53, 60}})
        EXPECT_EQ(tool.executeAngleSnap(c.angle), c.snapped) << c.angle;
    tool.setRotationSnapAngle(45);
    EXPECT_EQ(tool.executeAngleSnap(23), 45);
}

TEST(TransformSnapping, GridsWithoutLinesAndFlatBoxesSkipSnapping)
{
    auto noBounds = std::make_shared<GridModel>();
    noBounds->setXStep(10);
    noBounds->setYStep(10);
    noBounds->setSnapToGrid(true);
    auto zeroStep = grid(0);
    auto negativeStep = grid(-10);
    // Missing bounds, a zero step and a negative step all have to leave the plain move by (1, 1)
    // untouched.
    for (const auto& model : {noBounds, zeroStep, negativeStep}) {
        Attached box(std::make_shared<TestBox>(13, 17, 50, 50), model);
        box.tool().executeSnapOnAdded();
        box.tool().executeStartMove();
        box.tool().executeMove(1, 1, true);
        box.tool().executeEndMove();
        EXPECT_EQ(box.point("tl"), Point(14, 18)) << "moved, not snapped";
    }
    Attached flat(std::make_shared<TestBox>(13, 17, 0, 30), grid(10));
    flat.tool().executeSnapOnAdded();
    // A width of 0 cannot be scaled to a cell by a ratio, so this guards against infinite or NaN
    // coordinates.
    for (const auto& [key, point] : *flat.tool().controlPoints()) {
        EXPECT_TRUE(std::isfinite(point->x) && std::isfinite(point->y)) << key;
    }
    EXPECT_EQ(flat.point("tl"), Point(13, 17));
}

TEST(TransformSnapping, LineEndsSnapOneAxisEach)
{
    auto line = std::make_shared<TestLine>(12, 33, 47, 58);
    auto& tool = *line->transformTool();
    tool.setGridModel(grid(10));
    tool.setTransformable(line);
    tool.executeSnapOnAdded();
    // Scaled to one cell about the centre and snapped on the nearer line each.
    for (const auto& [key, point] : *tool.controlPoints()) {
        // The comparison with 0 is exact, so a coordinate that is merely close to a line does not
        // count as snapped.
        const bool onVertical = std::fmod(std::abs(point->x), 10.0) == 0;
        const bool onHorizontal = std::fmod(std::abs(point->y), 10.0) == 0;
        EXPECT_TRUE(onVertical || onHorizontal) << key << " " << point->x << ", " << point->y;
    }
}
