#include "platform/display/geom/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform::display::geom {

void Matrix::translate(double dx, double dy)
{
    tx += dx;
    ty += dy;
}

void Matrix::scale(double sx, double sy)
{
    concat(Matrix(sx, 0, 0, sy, 0, 0));
}

void Matrix::rotate(double angle)
{
    const double cs = std::cos(angle);
    const double sn = std::sin(angle);
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

Matrix Matrix::product(const Matrix& m, const Matrix& n)
{
    return Matrix(m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d,
        m.tx * n.a + m.ty * n.c + n.tx, m.tx * n.b + m.ty * n.d + n.ty);
}

void Matrix::concat(const Matrix& second)
{
    *this = product(*this, second);
}

bool Matrix::isInvertible() const
{
    const double det = determinant();
    return det != 0 && std::isfinite(det);
}

void Matrix::invert()
{
    const double det = determinant();
    if (det == 0 || !std::isfinite(det)) {
        *this = Matrix(0, 0, 0, 0, 0, 0);
        return;
    }
    const Matrix m = *this;
    a = m.d / det;
    b = -m.b / det;
    c = -m.c / det;
    d = m.a / det;
    tx = -(a * m.tx + c * m.ty);
    ty = -(b * m.tx + d * m.ty);
}

Matrix Matrix::inverted() const
{
    Matrix out = *this;
    out.invert();
    return out;
}

Rectangle Matrix::transformRect(const Rectangle& r) const
{
    const Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
        transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rt = std::max(rt, q.x);
        bt = std::max(bt, q.y);
    }
    return {l, t, rt - l, bt - t};
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double dx, double dy)
{
    const double cs = std::cos(rotation);
    const double sn = std::sin(rotation);
    *this = Matrix(cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, dx, dy);
}

void Matrix::createGradientBox(double width, double height, double rotation, double dx, double dy)
{
    createBox(width / (2 * GRADIENT_HALF_SPAN), height / (2 * GRADIENT_HALF_SPAN), rotation, dx + width / 2,
        dy + height / 2);
}

}  // namespace platform::display::geom
