/*
 * Checks that MatrixHelper turns, mirrors and fits display objects, by sending chosen points
 * through the resulting matrices and comparing where they land. The rotation tests compare a
 * changed matrix with an untouched copy of the starting one, since the helpers write to the matrix
 * they are given. The bounds tests draw a box, fit it to a rectangle or read its bounds, and
 * compare rectangles within a small tolerance. Y grows downwards, so a positive quarter turn
 * carries a point on the right of the pivot to a place below it.
 */
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "riaFramework/utils/MatrixHelper.h"

#include <gtest/gtest.h>

using platform::display::geom::Matrix;
using platform::display::geom::Point;
using platform::display::geom::Rectangle;
using riaFramework::utils::MatrixHelper;

namespace {

void expectPoint(const Point& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

void expectRectangle(const Rectangle& actual, const Rectangle& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.width, expected.width, 1e-6);
    EXPECT_NEAR(actual.height, expected.height, 1e-6);
}

std::shared_ptr<platform::display::Shape> box(double width, double height)
{
    auto shape = std::make_shared<platform::display::Shape>();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    return shape;
}

}  // namespace

TEST(MatrixHelper, TurningAboutAPointOfTheParentChangesAndReturnsTheSameMatrix)
{
    Matrix matrix;
    auto& result = MatrixHelper::rotateAroundExternalPoint(matrix, 10, 10, 90);
    EXPECT_EQ(&result, &matrix);
    // (20, 10) is 10 to the right of the pivot and lands 10 below it, at (10, 20); the pivot
    // itself stays put.
    expectPoint(matrix.transformPoint({20, 10}), 10, 20);
    expectPoint(matrix.transformPoint({10, 10}), 10, 10);
}

TEST(MatrixHelper, MirroringAboutAnInnerPointHappensInTheViewsOwnSpace)
{
    Matrix placed;
    placed.scale(2, 3);
    placed.translate(100, 50);

    auto unchanged = placed;
    EXPECT_EQ(MatrixHelper::rotateAroundInternalPoint(unchanged, 50, 20, 0, false, false), placed);

    auto matrix = placed;
    const auto mirrored = MatrixHelper::rotateAroundInternalPoint(matrix, 50, 20, 0, true, false);
    // Mirroring about x = 50 takes inner x 0 to 100 before the scale and offset apply, so the
    // origin lands at (2 * 100 + 100, 50) = (300, 50).
    expectPoint(mirrored.transformPoint({0, 0}), placed.transformPoint({100, 0}).x, placed.transformPoint({100, 0}).y);
    expectPoint(mirrored.transformPoint({50, 7}), placed.transformPoint({50, 7}).x, placed.transformPoint({50, 7}).y);

    // The call above was handed this matrix to change, so the next case starts again from the
    // placed one.
    matrix = placed;
    const auto both = MatrixHelper::rotateAroundInternalPoint(matrix, 50, 20, 0, true, true);
    expectPoint(both.transformPoint({0, 0}), placed.transformPoint({100, 40}).x, placed.transformPoint({100, 40}).y);
}

TEST(MatrixHelper, TurningAboutAnInnerPointKeepsThatPointWhereTheMatrixPutIt)
{
    Matrix placed(2, 0, 0, 2, 30, 40);
    auto matrix = placed;
    const auto turned = MatrixHelper::rotateAroundInternalPoint(matrix, 10, 5, 90, false, true);
    // The pivot goes to (2 * 10 + 30, 2 * 5 + 40) = (50, 50).
    const auto pivot = placed.transformPoint({10, 5});
    expectPoint(turned.transformPoint({10, 5}), pivot.x, pivot.y);
    // (20, 5) lies 20 px right of the pivot on screen; a quarter turn clockwise puts it 20 px below.
    expectPoint(turned.transformPoint({20, 5}), pivot.x, pivot.y + 20);
    // Vertical mirroring: (10, 0), 10 px above the pivot, comes 10 px below, then turns to the left.
    expectPoint(turned.transformPoint({10, 0}), pivot.x - 10, pivot.y);
    // The given matrix is turned, not mirrored.
    expectPoint(matrix.transformPoint({10, 0}), pivot.x + 10, pivot.y);
}

TEST(MatrixHelper, PlacingAnObjectOnARectangle)
{
    auto object = box(40, 20);
    object->setRotation(30);
    MatrixHelper::updateBounds(*object, Rectangle(5, 6, 80, 10), 0, true, true);
    EXPECT_EQ(object->rotation(), 0);
    EXPECT_GT(object->matrix().a, 0) << "the flags take effect only with an angle";
    EXPECT_GT(object->matrix().d, 0);
    expectRectangle(Rectangle(object->x(), object->y(), object->width(), object->height()), Rectangle(5, 6, 80, 10));

    auto square = box(10, 10);
    MatrixHelper::updateBounds(*square, Rectangle(5, 5, 10, 10), 90, false, false);
    auto parent = std::make_shared<platform::display::Sprite>();
    parent->addChild(square);
    expectRectangle(square->getBounds(parent.get()), Rectangle(5, 5, 10, 10));
    // The bounds of a square look the same turned or not, so a corner is followed: unturned, (10,
    // 0) would be at (15, 5).
    expectPoint(square->matrix().transformPoint({10, 0}), 15, 15);
}

TEST(MatrixHelper, FullBoundsUndoTheScaleOfTheParentsAndLeaveTheObjectAsItWas)
{
    // Seen from outside this parent the box would measure 20 by 80; the expected 10 by 20 has both
    // scales divided out.
    auto parent = std::make_shared<platform::display::Sprite>();
    parent->setScaleX(2);
    parent->setScaleY(4);
    parent->setX(7);
    auto child = box(10, 20);
    parent->addChild(child);

    expectRectangle(MatrixHelper::getFullBounds(*child), Rectangle(0, 0, 10, 20));
    EXPECT_TRUE(child->matrix().isIdentity());
    expectRectangle(child->getBounds(nullptr), Rectangle(0, 0, 10, 20));
}
