#include "platform/display/geom/Matrix3D.h"

#include <cmath>
#include <numbers>

namespace platform::display::geom {

Matrix3D::Matrix3D()
{
    identity();
}

Matrix3D Matrix3D::fromMatrix(const Matrix& m)
{
    return Matrix3D(Raw{m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, 1, 0, m.tx, m.ty, 0, 1});
}

void Matrix3D::identity()
{
    m_raw = Raw{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix3D::Raw Matrix3D::multiply(const Raw& p, const Raw& q)
{
    Raw out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += p[r * 4 + k] * q[k * 4 + c];
            out[r * 4 + c] = sum;
        }
    return out;
}

void Matrix3D::append(const Matrix3D& second)
{
    m_raw = multiply(m_raw, second.m_raw);
}

void Matrix3D::prepend(const Matrix3D& first)
{
    m_raw = multiply(first.m_raw, m_raw);
}

void Matrix3D::appendRotation(double degrees, const Vector3D& axis, const Vector3D& pivot)
{
    const double len = axis.length();
    if (!(len > 0))
        return;
    const double x = axis.x / len, y = axis.y / len, z = axis.z / len;
    const double t = degrees * std::numbers::pi / 180;
    const double c = std::cos(t), s = std::sin(t), k = 1 - c;
    // The transpose of the column-vector rotation, for row vectors.
    const Raw rotation{c + x * x * k, y * x * k + z * s, z * x * k - y * s, 0,  //
        x * y * k - z * s, c + y * y * k, z * y * k + x * s, 0,                  //
        x * z * k + y * s, y * z * k - x * s, c + z * z * k, 0,                  //
        0, 0, 0, 1};
    appendTranslation(-pivot.x, -pivot.y, -pivot.z);
    m_raw = multiply(m_raw, rotation);
    appendTranslation(pivot.x, pivot.y, pivot.z);
}

void Matrix3D::appendTranslation(double x, double y, double z)
{
    append(Matrix3D(Raw{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}));
}

void Matrix3D::appendScale(double sx, double sy, double sz)
{
    append(Matrix3D(Raw{sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1}));
}

void Matrix3D::setPosition(const Vector3D& p)
{
    m_raw[12] = p.x;
    m_raw[13] = p.y;
    m_raw[14] = p.z;
}

Vector3D Matrix3D::transformVector(const Vector3D& v) const
{
    const Raw& m = m_raw;
    return {v.x * m[0] + v.y * m[4] + v.z * m[8] + m[12], v.x * m[1] + v.y * m[5] + v.z * m[9] + m[13],
        v.x * m[2] + v.y * m[6] + v.z * m[10] + m[14], v.x * m[3] + v.y * m[7] + v.z * m[11] + m[15]};
}

Matrix Matrix3D::projected() const
{
    return Matrix(m_raw[0], m_raw[1], m_raw[4], m_raw[5], m_raw[12], m_raw[13]);
}

}  // namespace platform::display::geom
