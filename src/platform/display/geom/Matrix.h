#pragma once

#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"

namespace platform::display::geom {

// An affine transform: (x, y) maps to (a·x + c·y + tx, b·x + d·y + ty). translate, scale, rotate and
// concat each apply after the transform already held.
struct Matrix {
    // Gradient fills span -GRADIENT_HALF_SPAN..GRADIENT_HALF_SPAN in their own space.
    static constexpr double GRADIENT_HALF_SPAN = 819.2;

    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

    void identity() { *this = Matrix(); }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    // Radians, clockwise on a y-down screen.
    void rotate(double angle);
    // This transform, then `second`.
    void concat(const Matrix& second);
    // Becomes the inverse; a transform that cannot be inverted becomes one that maps everything to 0.
    void invert();
    Matrix inverted() const;
    double determinant() const { return a * d - b * c; }
    bool isInvertible() const;

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Without the translation.
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned box around the four transformed corners.
    Rectangle transformRect(const Rectangle& r) const;

    // Scale, then rotation (radians), then translation.
    void createBox(double scaleX, double scaleY, double rotation = 0, double dx = 0, double dy = 0);
    // The matrix that fits a gradient to a box of `width` x `height` at (dx, dy), rotated about its centre.
    void createGradientBox(double width, double height, double rotation = 0, double dx = 0, double dy = 0);

    // `first` followed by `second`.
    static Matrix product(const Matrix& first, const Matrix& second);

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform::display::geom
