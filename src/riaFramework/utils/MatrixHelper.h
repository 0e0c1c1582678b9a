#pragma once

#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Rectangle.h"

namespace platform::display {
class DisplayObject;
}

namespace riaFramework::utils {

// Places shape views and their parts: rotation of a view's matrix about a point, with mirroring, placing
// an object on a rectangle, and an object's bounds in pixels. Angles are degrees, clockwise on screen.
class MatrixHelper {
public:
    using Matrix = platform::display::geom::Matrix;
    using Rectangle = platform::display::geom::Rectangle;

    // For a matrix that maps a view into its parent: a point is mirrored about the inner point (x, y) in
    // the view's own space, placed by the matrix, then turned by angle about the image of the inner point.
    // The given matrix is left turned about that image, without the mirroring.
    static Matrix rotateAroundInternalPoint(Matrix& matrix, double x, double y, double angle, bool flipHorizontally,
        bool flipVertically);
    // Turns the matrix about (x, y) of the space it maps into, and returns it.
    static Matrix& rotateAroundExternalPoint(Matrix& matrix, double x, double y, double angle);
    // Puts the object unrotated on the rectangle, then, for an angle other than 0, turns and mirrors it
    // about its middle.
    static void updateBounds(platform::display::DisplayObject& object, const Rectangle& rectangle, double angle,
        bool flipHorizontally, bool flipVertically);
    // The object's bounds on the stage while its own matrix is the inverse of its full matrix.
    static Rectangle getFullBounds(platform::display::DisplayObject& object);
};

}  // namespace riaFramework::utils
