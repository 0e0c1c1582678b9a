#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Rectangle.h"

namespace platform::vector {

// A paint that fills the area of a geometry.
class IFill {
public:
    virtual ~IFill() = default;

    // Starts the fill on `graphics`. `rect` is the reference box the paint spreads over, in the
    // geometry's own coordinates; `transform` places those coordinates on the surface.
    virtual void begin(display::Graphics& graphics, const display::geom::Rectangle& rect,
        const display::geom::Matrix& transform) const = 0;
};

}  // namespace platform::vector
