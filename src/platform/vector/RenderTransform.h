#pragma once

#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"

namespace platform::vector {

// Turns and mirrors a geometry about a pivot: the pivot moves to the origin, the scales apply (a
// mirror is a scale of -1), the angle turns clockwise on the y-down screen, and the pivot moves back.
// The pivot is the centre of the geometry's path bounds unless an explicit point is set. Several
// geometries may share one transform and then turn together.
class RenderTransform {
public:
    RenderTransform() = default;
    explicit RenderTransform(double angle) : m_angle(angle) {}

    double angle() const { return m_angle; }  // degrees
    void setAngle(double angle) { m_angle = angle; }
    double scaleX() const { return m_scaleX; }
    void setScaleX(double scale) { m_scaleX = scale; }
    double scaleY() const { return m_scaleY; }
    void setScaleY(double scale) { m_scaleY = scale; }

    // Whether the pivot is the centre of the bounds (true at first).
    bool pivotAtCentre() const { return m_pivotAtCentre; }
    void setPivotAtCentre(bool atCentre) { m_pivotAtCentre = atCentre; }
    // The explicit pivot; setting it ends the centre choice.
    const display::geom::Point& pivot() const { return m_pivot; }
    void setPivot(double x, double y);

    // The pivot used for a geometry whose path bounds are `bounds`.
    display::geom::Point pivotFor(const display::geom::Rectangle& bounds) const;
    // The transform of a geometry whose path bounds are `bounds`.
    display::geom::Matrix matrix(const display::geom::Rectangle& bounds) const;
    display::geom::Point transformPoint(const display::geom::Point& point, const display::geom::Rectangle& bounds) const
    {
        return matrix(bounds).transformPoint(point);
    }
    // True when it moves nothing: no angle, both scales 1.
    bool isIdentity() const { return m_angle == 0 && m_scaleX == 1 && m_scaleY == 1; }

private:
    double m_angle = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    bool m_pivotAtCentre = true;
    display::geom::Point m_pivot;
};

}  // namespace platform::vector
