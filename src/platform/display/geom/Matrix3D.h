#pragma once

#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Vector3D.h"

#include <array>

namespace platform::display::geom {

// A 4x4 transform of row vectors: (x, y, z, 1) maps to (x, y, z, 1) · M. rawData holds the rows one after
// the other, so the translation is at indices 12, 13 and 14. append* apply after the transform held.
class Matrix3D {
public:
    using Raw = std::array<double, 16>;

    Matrix3D();
    explicit Matrix3D(const Raw& raw) : m_raw(raw) {}
    // The plane transform lifted to 3-D.
    static Matrix3D fromMatrix(const Matrix& m);

    const Raw& rawData() const { return m_raw; }
    void setRawData(const Raw& raw) { m_raw = raw; }

    void identity();
    void append(const Matrix3D& second);
    void prepend(const Matrix3D& first);
    // Degrees about `axis` through `pivot`; about the z axis it turns clockwise on a y-down screen.
    void appendRotation(double degrees, const Vector3D& axis, const Vector3D& pivot = {});
    void appendTranslation(double x, double y, double z);
    void appendScale(double sx, double sy, double sz);

    Vector3D position() const { return {m_raw[12], m_raw[13], m_raw[14]}; }
    void setPosition(const Vector3D& p);
    Vector3D transformVector(const Vector3D& v) const;

    // Seen straight on, without perspective: the x and y columns and the translation.
    Matrix projected() const;

    bool operator==(const Matrix3D&) const = default;

private:
    static Raw multiply(const Raw& first, const Raw& second);

    Raw m_raw;
};

}  // namespace platform::display::geom
