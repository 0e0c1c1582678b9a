#pragma once

#include "platform/display/geom/Point.h"

namespace platform::display::geom {

// An axis-aligned area given by its top-left corner and its size. Widths and heights may be negative
// (a rubber band dragged up and left); such a rectangle is empty.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }

    // True when width or height is 0 or less.
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    void setEmpty() { x = y = width = height = 0; }
    // Left and top edges inside, right and bottom edges outside.
    bool contains(double px, double py) const;
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& other) const;
    bool intersects(const Rectangle& other) const;
    // The common area; (0, 0, 0, 0) when there is none.
    Rectangle intersection(const Rectangle& other) const;
    // The smallest rectangle holding both; an empty one does not count.
    Rectangle unionWith(const Rectangle& other) const;
    // Grows by dx on the left and right and by dy on the top and bottom.
    void inflate(double dx, double dy);
    void offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }

    bool operator==(const Rectangle&) const = default;
};

}  // namespace platform::display::geom
