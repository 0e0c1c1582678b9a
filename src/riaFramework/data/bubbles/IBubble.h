#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/display/geom/Point.h"

#include <memory>

namespace riaFramework::data::bubbles {

// What groups, loaders, animations and documents use of any bubble: its tail point and the tail's
// place inside an enclosing group.
class IBubble : public platform::core::IEventDispatcher {
public:
    using Point = platform::display::geom::Point;

    // The tail point, in the coordinates of the bubble's box.
    virtual Point controlPoint() const = 0;
    // Replaces the tail point and sends "shapeControlPointUpdated".
    virtual void setControlPoint(const Point& point) = 0;
    // The tail as fractions of an enclosing group's box; NaN until set.
    virtual void setPercentControlPointX(double value) = 0;
    virtual double percentControlPointX() const = 0;
    virtual void setPercentControlPointY(double value) = 0;
    virtual double percentControlPointY() const = 0;
    // Recomputes the corner angles, the sector bounds and the outline from the box and ends the
    // creating state; the tail point stays where it is.
    virtual void initialize() = 0;
};

using IBubblePtr = std::shared_ptr<IBubble>;

}  // namespace riaFramework::data::bubbles
