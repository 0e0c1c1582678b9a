#pragma once

#include "platform/core/ClassName.h"
#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Point.h"

namespace foundation {

// Reads and writes the scale, skew and rotation of a 2-D affine matrix, and turns, scales or moves a
// matrix about a chosen point. Angles are degrees unless the name says radians. Every operation but
// rotateAndFlipAroundInternalPoint changes the given matrix in place.
class MatrixTransformer {
    PLATFORM_CLASS_NAME("foundation::MatrixTransformer")
public:
    using Matrix = platform::display::geom::Matrix;
    using Point = platform::display::geom::Point;

    MatrixTransformer() = delete;

    // Length of (a, b), negative when a is below 0.
    static double getScaleX(const Matrix& m);
    static void setScaleX(Matrix& m, double scale);
    // Length of (c, d), negative when c is below 0 (the sign of d does not count).
    static double getScaleY(const Matrix& m);
    static void setScaleY(Matrix& m, double scale);

    // The skews are the angles of the columns: atan2(-c, d) and atan2(b, a). Setting one turns its column
    // and keeps its length.
    static double getSkewXRadians(const Matrix& m);
    static void setSkewXRadians(Matrix& m, double angle);
    static double getSkewYRadians(const Matrix& m);
    static void setSkewYRadians(Matrix& m, double angle);
    static double getSkewX(const Matrix& m);
    static void setSkewX(Matrix& m, double angle);
    static double getSkewY(const Matrix& m);
    static void setSkewY(Matrix& m, double angle);

    // The rotation is the skew Y; setting it turns both axes by the same amount, so a shear survives.
    static double getRotationRadians(const Matrix& m);
    static void setRotationRadians(Matrix& m, double angle);
    static double getRotation(const Matrix& m);
    static void setRotation(Matrix& m, double angle);

    // A new matrix that mirrors about (x, y) on the flipped axes, turns about (x, y) and then moves by the
    // translation of `m`; the scale and skew of `m` play no part and `m` is left as it was.
    static Matrix rotateAndFlipAroundInternalPoint(
        const Matrix& m, double x, double y, double angle, bool flipX = false, bool flipY = false);
    // Turns about the point that (x, y) of the matrix's own space maps to; returns `m`.
    static Matrix& rotateAroundInternalPoint(Matrix& m, double x, double y, double angle);
    // Turns about the outer point (x, y).
    static void rotateAroundExternalPoint(Matrix& m, double x, double y, double angle);
    // Moves the matrix so that `internalPoint` maps onto `externalPoint`.
    static void matchInternalPointWithExternal(Matrix& m, const Point& internalPoint, const Point& externalPoint);
    // Scales about the outer point `center`.
    static void scaleFromCenter(Matrix& m, double scaleX, double scaleY, const Point& center);
};

}  // namespace foundation
