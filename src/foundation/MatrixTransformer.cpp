#include "foundation/MatrixTransformer.h"

#include <cmath>
#include <numbers>

namespace foundation {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

double toRadians(double degrees)
{
    return degrees * RADIANS_PER_DEGREE;
}

double toDegrees(double radians)
{
    return radians / RADIANS_PER_DEGREE;
}

// atan2 of a column, 0 for a zero column (whatever the signs of its zeros) or one that holds NaN.
double columnAngle(double y, double x)
{
    if (y == 0 && x == 0)
        return 0;
    const double angle = std::atan2(y, x);
    return std::isnan(angle) ? 0 : angle;
}

}  // namespace

double MatrixTransformer::getScaleX(const Matrix& m)
{
    const double length = std::sqrt(m.a * m.a + m.b * m.b);
    return m.a < 0 ? -length : length;
}

void MatrixTransformer::setScaleX(Matrix& m, double scale)
{
    const double current = getScaleX(m);
    if (current != 0 && !std::isnan(current)) {
        const double ratio = scale / current;
        m.a *= ratio;
        m.b *= ratio;
        return;
    }
    const double angle = columnAngle(m.b, m.a);
    m.a = scale * std::cos(angle);
    m.b = scale * std::sin(angle);
}

double MatrixTransformer::getScaleY(const Matrix& m)
{
    const double length = std::sqrt(m.c * m.c + m.d * m.d);
    return m.c < 0 ? -length : length;
}

void MatrixTransformer::setScaleY(Matrix& m, double scale)
{
    const double current = getScaleY(m);
    if (current != 0 && !std::isnan(current)) {
        const double ratio = scale / current;
        m.c *= ratio;
        m.d *= ratio;
        return;
    }
    const double angle = columnAngle(-m.c, m.d);
    m.c = -scale * std::sin(angle);
    m.d = scale * std::cos(angle);
}

double MatrixTransformer::getSkewXRadians(const Matrix& m)
{
    return std::atan2(-m.c, m.d);
}

// The column keeps its length and only turns: a signed scale here would mirror a column whose c (or a)
// is negative, so that setting the current skew changed the matrix.
void MatrixTransformer::setSkewXRadians(Matrix& m, double angle)
{
    const double length = std::abs(getScaleY(m));
    m.c = -length * std::sin(angle);
    m.d = length * std::cos(angle);
}

double MatrixTransformer::getSkewYRadians(const Matrix& m)
{
    return std::atan2(m.b, m.a);
}

void MatrixTransformer::setSkewYRadians(Matrix& m, double angle)
{
    const double length = std::abs(getScaleX(m));
    m.a = length * std::cos(angle);
    m.b = length * std::sin(angle);
}

double MatrixTransformer::getSkewX(const Matrix& m)
{
    return toDegrees(getSkewXRadians(m));
}

void MatrixTransformer::setSkewX(Matrix& m, double angle)
{
    setSkewXRadians(m, toRadians(angle));
}

double MatrixTransformer::getSkewY(const Matrix& m)
{
    return toDegrees(getSkewYRadians(m));
}

void MatrixTransformer::setSkewY(Matrix& m, double angle)
{
    setSkewYRadians(m, toRadians(angle));
}

double MatrixTransformer::getRotationRadians(const Matrix& m)
{
    return getSkewYRadians(m);
}

void MatrixTransformer::setRotationRadians(Matrix& m, double angle)
{
    const double rotation = getRotationRadians(m);
    const double skewX = getSkewXRadians(m);
    setSkewXRadians(m, skewX + angle - rotation);
    setSkewYRadians(m, angle);
}

double MatrixTransformer::getRotation(const Matrix& m)
{
    return toDegrees(getRotationRadians(m));
}

void MatrixTransformer::setRotation(Matrix& m, double angle)
{
    setRotationRadians(m, toRadians(angle));
}

MatrixTransformer::Matrix MatrixTransformer::rotateAndFlipAroundInternalPoint(
    const Matrix& m, double x, double y, double angle, bool flipX, bool flipY)
{
    const double fx = flipX ? -1 : 1;
    const double fy = flipY ? -1 : 1;
    const double radians = toRadians(angle);
    const double co = std::cos(radians);
    const double si = std::sin(radians);
    Matrix result(fx * co, fx * si, -si * fy, co * fy, x - co * fx * x + si * fy * y, y - si * fx * x - co * fy * y);
    result.translate(m.tx, m.ty);
    return result;
}

MatrixTransformer::Matrix& MatrixTransformer::rotateAroundInternalPoint(Matrix& m, double x, double y, double angle)
{
    const Point pivot = m.transformPoint(Point(x, y));
    m.translate(-pivot.x, -pivot.y);
    m.rotate(toRadians(angle));
    m.translate(pivot.x, pivot.y);
    return m;
}

void MatrixTransformer::rotateAroundExternalPoint(Matrix& m, double x, double y, double angle)
{
    m.translate(-x, -y);
    m.rotate(toRadians(angle));
    m.translate(x, y);
}

void MatrixTransformer::matchInternalPointWithExternal(
    Matrix& m, const Point& internalPoint, const Point& externalPoint)
{
    const Point mapped = m.transformPoint(internalPoint);
    m.translate(externalPoint.x - mapped.x, externalPoint.y - mapped.y);
}

void MatrixTransformer::scaleFromCenter(Matrix& m, double scaleX, double scaleY, const Point& center)
{
    m.translate(-center.x, -center.y);
    m.scale(scaleX, scaleY);
    m.translate(center.x, center.y);
}

}  // namespace foundation
