#pragma once

namespace platform::display::geom {

// A point or direction in three dimensions; z points away from the viewer.
struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;

    Vector3D() = default;
    Vector3D(double vx, double vy, double vz, double vw = 0) : x(vx), y(vy), z(vz), w(vw) {}

    static Vector3D xAxis() { return {1, 0, 0}; }
    static Vector3D yAxis() { return {0, 1, 0}; }
    static Vector3D zAxis() { return {0, 0, 1}; }

    double length() const;

    bool operator==(const Vector3D&) const = default;
};

}  // namespace platform::display::geom
