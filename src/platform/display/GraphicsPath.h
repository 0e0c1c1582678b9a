#pragma once

#include "platform/display/FillStyle.h"
#include "platform/display/LineStyle.h"

#include <vector>

namespace platform::display {

// One piece of a drawing as it is painted: a closed, even-odd fill or a stroke, made of straight and
// quadratic segments. A Graphics turns its commands into these, in painting order.
struct GraphicsPath {
    struct Segment {
        enum Kind : unsigned char { MOVE, LINE, CURVE };
        Kind kind;
        double x, y;    // the end point
        double cx, cy;  // the control point of a curve
    };

    bool isFill = false;
    FillStyle fill;  // for a fill
    LineStyle line;  // for a stroke
    std::vector<Segment> segments;
};

}  // namespace platform::display
