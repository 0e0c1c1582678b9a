#pragma once

namespace platform::vector {

// One entry of a geometry's path: a move, a straight line or a quadratic curve to (x, y).
struct PathCommand {
    enum Kind : unsigned char { MOVE_TO, LINE_TO, CURVE_TO };

    Kind kind = MOVE_TO;
    double x = 0;
    double y = 0;
    double controlX = 0;  // curves only
    double controlY = 0;

    bool operator==(const PathCommand&) const = default;
};

}  // namespace platform::vector
