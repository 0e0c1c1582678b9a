#pragma once

#include "riaFramework/data/bubbles/Interval.h"
#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"

#include <limits>

namespace riaFramework::data::bubbles {

// How a bubble divides its box into the eight sectors of `Sectors` around its centre: the corner
// angles of the box as it was when last measured, the sector in which a tail point lies, and the
// stretch of each side to which a tail is attached. Each bubble holds one.
class SectorRule {
public:
    using Point = platform::display::geom::Point;
    using Rectangle = platform::display::geom::Rectangle;

    // The axis angles, in degrees clockwise on screen from the positive x axis.
    static constexpr double RIGHT_ANGLE = 0;
    static constexpr double BOTTOM_ANGLE = 90;
    static constexpr double LEFT_ANGLE = 180;
    static constexpr double TOP_ANGLE = -90;

    // The length of a tail base in percent of its side.
    double sectorPosition = 20;

    // Measures the four corner angles of the raw box (negative sizes are not normalised).
    void calculateSeparationAngles(const Rectangle& box);
    // Writes the bounds of all eight sectors for the normalised box.
    void createSectors(const Rectangle& box) const;
    // The sector of the point as seen from the centre of `box`, with the corner angles of the last
    // measurement; none for a NaN coordinate or before the first measurement.
    Interval* getActiveSector(const Rectangle& box, const Point& point) const;

    double upperRightAngle() const { return m_upperRight; }
    double lowerRightAngle() const { return m_lowerRight; }
    double lowerLeftAngle() const { return m_lowerLeft; }
    double upperLeftAngle() const { return m_upperLeft; }

    // atan2 of the point about the centre, in degrees from -180 to 180.
    static double angleOf(const Point& centre, const Point& point);

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double m_upperRight = NaN;
    double m_lowerRight = NaN;
    double m_lowerLeft = NaN;
    double m_upperLeft = NaN;
};

}  // namespace riaFramework::data::bubbles
