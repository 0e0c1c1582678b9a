#pragma once

namespace platform::display::geom {

// A position or offset in a two-dimensional coordinate space.
struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    Point add(const Point& other) const { return {x + other.x, y + other.y}; }
    Point subtract(const Point& other) const { return {x - other.x, y - other.y}; }
    // Distance from (0, 0).
    double length() const;
    void offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    static double distance(const Point& a, const Point& b);

    bool operator==(const Point&) const = default;
};

}  // namespace platform::display::geom
