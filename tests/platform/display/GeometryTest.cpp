#include "platform/display/geom/ColorTransform.h"
#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Matrix3D.h"
#include "platform/display/geom/Rectangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform::display::geom;

namespace {
void expectPoint(const Point& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}
}  // namespace

TEST(Matrix, OperationsApplyAfterTheTransformHeld)
{
    Matrix m;
    m.scale(2, 3);
    m.translate(10, 20);
    expectPoint(m.transformPoint({1, 1}), 12, 23);
    m.rotate(std::numbers::pi / 2);  // clockwise on screen: (x, y) -> (-y, x)
    expectPoint(m.transformPoint({1, 1}), -23, 12);
    expectPoint(m.deltaTransformPoint({1, 0}), 0, 2);

    Matrix inverse = m.inverted();
    expectPoint(inverse.transformPoint(m.transformPoint({7, -4})), 7, -4);

    Matrix singular(0, 0, 0, 0, 5, 5);
    EXPECT_FALSE(singular.isInvertible());
    singular.invert();
    expectPoint(singular.transformPoint({3, 3}), 0, 0);
}

TEST(Matrix, BoxesAndGradientBoxes)
{
    Matrix box;
    box.createBox(2, 3, std::numbers::pi / 2, 5, 6);
    expectPoint(box.transformPoint({1, 0}), 5, 8);
    expectPoint(box.transformPoint({0, 1}), 2, 6);

    // The gradient space -819.2..819.2 lands on the box's left and right edges.
    Matrix gradient;
    gradient.createGradientBox(200, 100, 0, 10, 20);
    expectPoint(gradient.transformPoint({-819.2, 0}), 10, 70);
    expectPoint(gradient.transformPoint({819.2, 0}), 210, 70);
    gradient.createGradientBox(200, 100, std::numbers::pi / 2, 0, 0);
    expectPoint(gradient.transformPoint({-819.2, 0}), 100, -50);
    expectPoint(gradient.transformPoint({819.2, 0}), 100, 150);
}

TEST(Rectangle, AreaOperations)
{
    Rectangle a(0, 0, 10, 10), b(5, 5, 10, 10);
    EXPECT_EQ(a.intersection(b), Rectangle(5, 5, 5, 5));
    EXPECT_EQ(a.unionWith(b), Rectangle(0, 0, 15, 15));
    EXPECT_TRUE(a.contains(0, 0));
    EXPECT_FALSE(a.contains(10, 5));  // right edge outside
    EXPECT_EQ(a.intersection(Rectangle(20, 20, 1, 1)), Rectangle());
    EXPECT_FALSE(a.intersects(Rectangle(10, 0, 5, 5)));

    Rectangle band(50, 50, -20, -10);  // dragged up and left
    EXPECT_TRUE(band.isEmpty());
    EXPECT_EQ(band.right(), 30);
    EXPECT_EQ(a.unionWith(band), a);
    a.inflate(2, 1);
    EXPECT_EQ(a, Rectangle(-2, -1, 14, 12));
}

TEST(ColorTransform, ConcatAppliesTheSecondFirst)
{
    ColorTransform outer(0.5, 1, 1, 0.5, 10, 0, 0, 0);
    ColorTransform inner(1, 1, 1, 1, 100, 0, 0, 0);
    outer.concat(inner);
    // red 100 -> inner 200 -> outer 200 * 0.5 + 10
    EXPECT_EQ(outer.apply(0xFF640000), 0x806E0000u);
    EXPECT_EQ(ColorTransform(2, 2, 2, 1).apply(0xFF808080), 0xFFFFFFFFu);  // clamped

    ColorTransform tint;
    tint.setColor(0x336699);
    EXPECT_EQ(tint.color(), 0x336699u);
    EXPECT_EQ(tint.apply(0x80FFFFFF), 0x80336699u);
}

TEST(Matrix3D, RotationsThroughAPivotSeenWithoutPerspective)
{
    Matrix3D flip;
    flip.appendRotation(60, Vector3D::yAxis(), Vector3D(100, 0, 0));
    const Matrix seen = flip.projected();
    // A turn about the vertical axis narrows x by cos(60°) around the pivot.
    expectPoint(seen.transformPoint({100, 7}), 100, 7);
    expectPoint(seen.transformPoint({200, 7}), 150, 7);

    Matrix3D z;
    z.appendRotation(90, Vector3D::zAxis());
    expectPoint(z.projected().transformPoint({1, 0}), 0, 1);  // the same turn as a plane rotation

    Matrix3D back = flip;
    back.appendRotation(-60, Vector3D::yAxis(), Vector3D(100, 0, 0));
    expectPoint(back.projected().transformPoint({200, 7}), 200, 7);
    EXPECT_NEAR(back.transformVector({3, 4, 5}).z, 5, 1e-9);
}
