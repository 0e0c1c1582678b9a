#include "foundation/utils/DrawUtils.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using foundation::utils::DrawUtils;
using platform::display::Shape;
using platform::display::Sprite;
using platform::display::geom::Matrix;
using platform::display::geom::Point;
using platform::display::geom::Rectangle;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

void expectSame(double actual, double expected)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_NEAR(actual, expected, 1e-9);
}

TEST(DrawUtils, GetRectFitSizeFitsAndCentresKeepingProportions)
{
    struct Case {
        double w, h, boxW, boxH;
        Rectangle expected;
    };
    const std::vector<Case> cases = {
        {200, 100, 400, 400, {0, 100, 400, 200}},     // wide: touches left and right
        {100, 200, 400, 400, {100, 0, 200, 400}},     // tall: touches top and bottom
        {400, 300, 800, 600, {0, 0, 800, 600}},       // same proportions fill the box
        {1600, 900, 800, 600, {0, 75, 800, 450}},     // scales down too
        {200, 100, 400, NaN, {0, NaN, 400, 200}},     // no box height: fit by width
        {0, 0, 400, 400, {NaN, NaN, NaN, NaN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in " << c.boxW << "x" << c.boxH);
        const Rectangle r = DrawUtils::getRectFitSize(c.w, c.h, c.boxW, c.boxH);
        expectSame(r.x, c.expected.x);
        expectSame(r.y, c.expected.y);
        expectSame(r.width, c.expected.width);
        expectSame(r.height, c.expected.height);
    }
}

TEST(DrawUtils, RotateObjectTurnsAboutItsMiddle)
{
    auto parent = std::make_shared<Sprite>();
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 100, 50);
    shape->graphics().endFill();
    parent->addChild(shape);
    shape->setX(10);
    shape->setY(20);

    const Point middle = shape->matrix().transformPoint({50, 25});
    DrawUtils::rotateObject(*shape, 90);

    const Matrix m = shape->matrix();
    EXPECT_NEAR(m.transformPoint({50, 25}).x, middle.x, 1e-9);
    EXPECT_NEAR(m.transformPoint({50, 25}).y, middle.y, 1e-9);
    // The top-left corner turned clockwise about the middle (60, 45): from (10, 20) to (85, -5).
    EXPECT_NEAR(m.transformPoint({0, 0}).x, 85, 1e-9);
    EXPECT_NEAR(m.transformPoint({0, 0}).y, -5, 1e-9);
    EXPECT_NEAR(shape->width(), 50, 1e-9);
    EXPECT_NEAR(shape->height(), 100, 1e-9);
}

}  // namespace
