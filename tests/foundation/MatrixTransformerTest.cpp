#include "foundation/MatrixTransformer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using foundation::MatrixTransformer;
using platform::display::geom::Matrix;
using platform::display::geom::Point;

namespace {

constexpr double EPS = 1e-9;
constexpr double PI = std::numbers::pi;
const double NaN = std::numeric_limits<double>::quiet_NaN();

std::string describe(const Matrix& m)
{
    return "(" + std::to_string(m.a) + ", " + std::to_string(m.b) + ", " + std::to_string(m.c) + ", "
        + std::to_string(m.d) + ", " + std::to_string(m.tx) + ", " + std::to_string(m.ty) + ")";
}

void expectMatrixNear(const Matrix& actual, const Matrix& expected, const std::string& context = {})
{
    SCOPED_TRACE(context + " got " + describe(actual) + " want " + describe(expected));
    EXPECT_NEAR(actual.a, expected.a, EPS);
    EXPECT_NEAR(actual.b, expected.b, EPS);
    EXPECT_NEAR(actual.c, expected.c, EPS);
    EXPECT_NEAR(actual.d, expected.d, EPS);
    EXPECT_NEAR(actual.tx, expected.tx, EPS);
    EXPECT_NEAR(actual.ty, expected.ty, EPS);
}

void expectPointNear(const Point& actual, const Point& expected, const std::string& context = {})
{
    SCOPED_TRACE(context);
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
}

// A matrix built from scales, a shear and a turn, the way the transform tool composes them.
Matrix composed(double sx, double sy, double shear, double radians, double tx = 0, double ty = 0)
{
    Matrix m(sx, 0, shear * sy, sy, 0, 0);
    m.rotate(radians);
    m.translate(tx, ty);
    return m;
}

TEST(MatrixTransformer, ScalesAreColumnLengthsSignedByAAndByC)
{
    struct Case {
        Matrix m;
        double scaleX;
        double scaleY;
    };
    const std::vector<Case> cases = {
        {Matrix(), 1, 1},
        {Matrix(-2, 0, 0, -3, 0, 0), -2, 3},  // only c signs the y scale
        {Matrix(3, -4, 0, 2, 7, 8), 5, 2},
        {Matrix(0, 1, -1, 0, 0, 0), 1, -1},
        {Matrix(-3, 4, -6, -8, 0, 0), -5, -10},
        {Matrix(0, 0, 0, 0, 0, 0), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.m));
        EXPECT_DOUBLE_EQ(MatrixTransformer::getScaleX(c.m), c.scaleX);
        EXPECT_DOUBLE_EQ(MatrixTransformer::getScaleY(c.m), c.scaleY);
    }
}

TEST(MatrixTransformer, SetScaleRescalesAColumnOrRebuildsAnEmptyOne)
{
    struct Case {
        const char* name;
        Matrix m;
        double scaleX;
        double scaleY;
        Matrix expected;
    };
    const std::vector<Case> cases = {
        {"identity", Matrix(), 2, 3, Matrix(2, 0, 0, 3, 0, 0)},
        {"keeps direction", Matrix(3, 4, 1, -1, 5, 6), 10, 2 * std::sqrt(2.0), Matrix(6, 8, 2, -2, 5, 6)},
        {"negative a reversed by a positive scale", Matrix(-2, 0, 0, 1, 0, 0), 3, 1, Matrix(3, 0, 0, 1, 0, 0)},
        {"negative c reversed by a positive scale", Matrix(1, 0, -2, 0, 0, 0), 1, 4, Matrix(1, 0, 4, 0, 0, 0)},
        {"empty columns", Matrix(0, 0, 0, 0, 1, 2), 5, 7, Matrix(5, 0, 0, 7, 1, 2)},
        {"negative zeros", Matrix(-0.0, -0.0, -0.0, -0.0, 0, 0), 5, 7, Matrix(5, 0, 0, 7, 0, 0)},
        {"columns holding NaN", Matrix(NaN, 0, 0, NaN, 0, 0), 2, 3, Matrix(2, 0, 0, 3, 0, 0)},
    };
    for (const auto& c : cases) {
        Matrix m = c.m;
        MatrixTransformer::setScaleX(m, c.scaleX);
        MatrixTransformer::setScaleY(m, c.scaleY);
        expectMatrixNear(m, c.expected, c.name);
        EXPECT_NEAR(MatrixTransformer::getScaleX(m), c.scaleX, EPS) << c.name;
        EXPECT_NEAR(MatrixTransformer::getScaleY(m), c.scaleY, EPS) << c.name;
    }
}

TEST(MatrixTransformer, SkewsAndRotationReadTheColumnAngles)
{
    struct Case {
        Matrix m;
        double skewX;  // degrees
        double skewY;
    };
    const std::vector<Case> cases = {
        {Matrix(), 0, 0},
        {Matrix(0, 1, -1, 0, 0, 0), 90, 90},
        {Matrix(1, 0, -1, 1, 0, 0), 45, 0},
        {Matrix(2, 2, 0, 3, 9, 9), 0, 45},
        {Matrix(-1, 0, 0, 1, 0, 0), 0, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.m));
        EXPECT_NEAR(MatrixTransformer::getSkewX(c.m), c.skewX, EPS);
        EXPECT_NEAR(MatrixTransformer::getSkewY(c.m), c.skewY, EPS);
        EXPECT_NEAR(MatrixTransformer::getSkewXRadians(c.m), c.skewX * PI / 180, EPS);
        EXPECT_NEAR(MatrixTransformer::getSkewYRadians(c.m), c.skewY * PI / 180, EPS);
        EXPECT_NEAR(MatrixTransformer::getRotation(c.m), c.skewY, EPS);
        EXPECT_NEAR(MatrixTransformer::getRotationRadians(c.m), c.skewY * PI / 180, EPS);
    }
}

TEST(MatrixTransformer, SetRotationOfTheIdentityTo90Degrees)
{
    Matrix m;
    MatrixTransformer::setRotation(m, 90);

    expectMatrixNear(m, Matrix(0, 1, -1, 0, 0, 0));
    EXPECT_NEAR(MatrixTransformer::getScaleX(m), 1, EPS);
    EXPECT_NEAR(MatrixTransformer::getScaleY(m), -1, EPS);  // c is negative
    EXPECT_NEAR(MatrixTransformer::getRotation(m), 90, EPS);

    // Maps like a plain 90 degree turn.
    Matrix turned;
    turned.rotate(PI / 2);
    expectPointNear(m.transformPoint({3, 4}), turned.transformPoint({3, 4}));
}

TEST(MatrixTransformer, SetRotationTurnsBothColumnsSoScalesAndShearSurvive)
{
    const std::vector<Matrix> starts = {
        Matrix(),
        composed(2, 3, 0.4, 0.3, 10, 20),
        composed(2, 3, -0.5, 2.5, 0, 0),   // c below 0
        composed(-1.5, 2, 0.2, -1.0, 5, 5),  // mirrored
        Matrix(0, 1, -1, 0, 0, 0),
    };
    for (const auto& start : starts) {
        for (double degrees : {-135.0, 0.0, 30.0, 90.0, 180.0}) {
            SCOPED_TRACE(describe(start) + " to " + std::to_string(degrees));
            Matrix m = start;
            MatrixTransformer::setRotation(m, degrees);

            // Each column turned by the same angle as a rigid turn would turn it.
            Matrix expected = start;
            const double delta = degrees * PI / 180 - MatrixTransformer::getRotationRadians(start);
            expected.translate(-start.tx, -start.ty);
            expected.rotate(delta);
            expected.translate(start.tx, start.ty);
            expectMatrixNear(m, expected);
            EXPECT_NEAR(std::remainder(MatrixTransformer::getRotation(m) - degrees, 360), 0, 1e-7);
            EXPECT_NEAR(m.determinant(), start.determinant(), 1e-9);
        }
    }
}

TEST(MatrixTransformer, SettingAPropertyToItsOwnValueLeavesTheMatrix)
{
    const std::vector<Matrix> matrices = {
        Matrix(0, 1, -1, 0, 3, 4),  // after a 90 degree turn
        Matrix(-1, 0, 0, 1, 0, 0),  // mirrored left to right
        Matrix(1, 0, 0, -1, 0, 0),  // mirrored top to bottom
        composed(2, 3, -0.5, 2.5, 1, 2),
        composed(-1.5, 2, 0.2, -1.0, 5, 5),
    };
    for (const auto& start : matrices) {
        SCOPED_TRACE(describe(start));
        Matrix m = start;
        MatrixTransformer::setScaleX(m, MatrixTransformer::getScaleX(m));
        MatrixTransformer::setScaleY(m, MatrixTransformer::getScaleY(m));
        MatrixTransformer::setSkewX(m, MatrixTransformer::getSkewX(m));
        MatrixTransformer::setSkewY(m, MatrixTransformer::getSkewY(m));
        MatrixTransformer::setRotation(m, MatrixTransformer::getRotation(m));
        expectMatrixNear(m, start);
    }

    Matrix there;
    MatrixTransformer::setRotation(there, 90);
    MatrixTransformer::setRotation(there, 0);
    expectMatrixNear(there, Matrix(), "turned to 90 and back");
}

TEST(MatrixTransformer, SetSkewTurnsOneColumnAndKeepsItsLength)
{
    Matrix m(2, 0, 0, 3, 7, 8);
    MatrixTransformer::setSkewX(m, 30);
    expectMatrixNear(m, Matrix(2, 0, -1.5, 3 * std::cos(PI / 6), 7, 8), "skew x");

    MatrixTransformer::setSkewYRadians(m, PI / 2);
    expectMatrixNear(m, Matrix(0, 2, -1.5, 3 * std::cos(PI / 6), 7, 8), "skew y");
    EXPECT_NEAR(MatrixTransformer::getSkewX(m), 30, EPS);
}

TEST(MatrixTransformer, RotateAndFlipAroundInternalPointMirrorsAndTurnsAboutThePivot)
{
    const Matrix given = composed(2, 3, 0.4, 0.3, 15, -25);
    const Matrix untouched = given;
    const Point pivot(40, 10);

    for (double angle : {0.0, 45.0, 90.0, -200.0}) {
        for (bool flipX : {false, true}) {
            for (bool flipY : {false, true}) {
                const std::string context = std::to_string(angle) + (flipX ? " flipX" : "") + (flipY ? " flipY" : "");
                const Matrix r =
                    MatrixTransformer::rotateAndFlipAroundInternalPoint(given, pivot.x, pivot.y, angle, flipX, flipY);
                expectPointNear(r.transformPoint(pivot), {pivot.x + given.tx, pivot.y + given.ty}, context);
                // Scale and skew of the given matrix play no part: columns are unit length.
                EXPECT_NEAR(std::hypot(r.a, r.b), 1, EPS) << context;
                EXPECT_NEAR(r.determinant(), flipX == flipY ? 1 : -1, EPS) << context;
            }
        }
    }
    EXPECT_EQ(given, untouched);

    struct Case {
        double angle;
        bool flipX;
        bool flipY;
        Point in;
        Point out;  // before the given translation
    };
    const std::vector<Case> cases = {
        {0, true, false, {0, 10}, {80, 10}},   // mirrored left to right about x = 40
        {0, false, true, {40, 0}, {40, 20}},   // mirrored top to bottom about y = 10
        {90, false, false, {50, 10}, {40, 20}},  // clockwise on a y-down screen
        {90, true, false, {50, 10}, {40, 0}},  // mirrored first, then turned
    };
    for (const auto& c : cases) {
        const Matrix r = MatrixTransformer::rotateAndFlipAroundInternalPoint(given, pivot.x, pivot.y, c.angle, c.flipX, c.flipY);
        expectPointNear(r.transformPoint(c.in), {c.out.x + given.tx, c.out.y + given.ty}, std::to_string(c.angle));
    }
}

TEST(MatrixTransformer, RotateAroundInternalPointTurnsAboutTheMappedPointAndReturnsTheMatrix)
{
    Matrix m = composed(2, 1, 0, 0, 100, 50);
    const Point inner(10, 20);
    const Point pivot = m.transformPoint(inner);

    Matrix& result = MatrixTransformer::rotateAroundInternalPoint(m, inner.x, inner.y, 90);

    EXPECT_EQ(&result, &m);
    expectPointNear(m.transformPoint(inner), pivot, "pivot stays");
    // The inner point (11, 20) lay 2 to the right of the pivot; now it lies 2 below it.
    expectPointNear(m.transformPoint({11, 20}), {pivot.x, pivot.y + 2});
    expectMatrixNear(m, Matrix(0, 2, -1, 0, 140, 50));
}

TEST(MatrixTransformer, RotateAroundExternalPointTurnsAboutTheOuterPoint)
{
    Matrix m;
    MatrixTransformer::rotateAroundExternalPoint(m, 10, 10, 90);
    expectPointNear(m.transformPoint({20, 10}), {10, 20});
    expectPointNear(m.transformPoint({10, 10}), {10, 10});

    Matrix scaled(2, 0, 0, 2, 4, 0);  // the outer point (10, 10) is the inner point (3, 5)
    MatrixTransformer::rotateAroundExternalPoint(scaled, 10, 10, -90);
    expectPointNear(scaled.transformPoint({3, 5}), {10, 10});
    expectPointNear(scaled.transformPoint({4, 5}), {10, 8});
}

TEST(MatrixTransformer, MatchAndScaleFromCenterMoveTheTranslationOnly)
{
    Matrix m = composed(2, 3, 0.4, 0.3, 15, -25);
    const Matrix before = m;
    MatrixTransformer::matchInternalPointWithExternal(m, {5, 6}, {-100, 200});
    expectPointNear(m.transformPoint({5, 6}), {-100, 200}, "matched");
    EXPECT_DOUBLE_EQ(m.a, before.a);
    EXPECT_DOUBLE_EQ(m.b, before.b);
    EXPECT_DOUBLE_EQ(m.c, before.c);
    EXPECT_DOUBLE_EQ(m.d, before.d);

    Matrix s(1, 0, 0, 1, 10, 10);
    MatrixTransformer::scaleFromCenter(s, 2, 0.5, {30, 30});
    expectMatrixNear(s, Matrix(2, 0, 0, 0.5, -10, 20));
    expectPointNear(s.transformPoint({20, 20}), {30, 30}, "centre stays");
    expectPointNear(s.transformPoint({30, 40}), {50, 40});
}

}  // namespace
