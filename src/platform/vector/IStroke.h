#pragma once

#include "platform/display/LineStyle.h"
#include "platform/display/geom/Rectangle.h"

namespace platform::vector {

// A paint that outlines the path of a geometry.
class IStroke {
public:
    virtual ~IStroke() = default;

    virtual double weight() const = 0;
    // The line the stroke draws over the reference box `rect`.
    virtual display::LineStyle lineStyle(const display::geom::Rectangle& rect) const = 0;
};

}  // namespace platform::vector
