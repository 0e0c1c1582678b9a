/*
 * Composes 2D matrices to turn, mirror and place display objects. The external rotation is the
 * base step: the internal one finds where its point lands and calls it, and updateBounds applies
 * the result to an object.
 */
#include "riaFramework/utils/MatrixHelper.h"

#include "platform/display/DisplayObject.h"

#include <numbers>

namespace riaFramework::utils {

MatrixHelper::Matrix MatrixHelper::rotateAroundInternalPoint(Matrix& matrix, double x, double y, double angle,
    bool flipHorizontally, bool flipVertically)
{
    const double sx = flipHorizontally ? -1 : 1;
    const double sy = flipVertically ? -1 : 1;
    // Taken before the turn, because the turn changes the matrix that places the point.
    const auto pivot = matrix.transformPoint({x, y});
    rotateAroundExternalPoint(matrix, pivot.x, pivot.y, angle);
    // Maps x to 2x − x' on a flipped axis: about 50, a point at 10 goes to 90. Without a flip this
    // is the identity.
    const Matrix mirror(sx, 0, 0, sy, x * (1 - sx), y * (1 - sy));
    return Matrix::product(mirror, matrix);
}

MatrixHelper::Matrix& MatrixHelper::rotateAroundExternalPoint(Matrix& matrix, double x, double y, double angle)
{
    // Rotation works about the origin, so the point is moved there and back again afterwards.
    matrix.translate(-x, -y);
    matrix.rotate(angle * std::numbers::pi / 180);
    matrix.translate(x, y);
    return matrix;
}

void MatrixHelper::updateBounds(platform::display::DisplayObject& object, const Rectangle& rectangle, double angle,
    bool flipHorizontally, bool flipVertically)
{
    // Cleared first so that the position and size below are set on an unrotated object.
    object.setRotation(0);
    object.setX(rectangle.x);
    object.setY(rectangle.y);
    object.setWidth(rectangle.width);
    object.setHeight(rectangle.height);
    if (angle == 0)
        return;
    auto matrix = object.matrix();
    object.setMatrix(rotateAroundInternalPoint(
        matrix, object.width() / 2, object.height() / 2, angle, flipHorizontally, flipVertically));
}

MatrixHelper::Rectangle MatrixHelper::getFullBounds(platform::display::DisplayObject& object)
{
    const auto kept = object.matrix();
    const auto kept3D = object.matrix3D();
    // The object is changed for the measurement only; the full matrix passed on the next line is
    // read again after this change.
    object.setMatrix(object.concatenatedMatrix().inverted());
    const auto bounds = object.boundsUnder(object.concatenatedMatrix(), true).value_or(Rectangle());
    // The 2D matrix goes back first, then the 3D one if the object had one.
    object.setMatrix(kept);
    if (kept3D)
        object.setMatrix3D(kept3D);
    return bounds;
}

}  // namespace riaFramework::utils
