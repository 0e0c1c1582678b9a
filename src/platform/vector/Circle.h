#pragma once

#include "platform/vector/Geometry.h"

namespace platform::vector {

// A circle about (centerX, centerY); its path follows its values at once.
class Circle : public Geometry {
    PLATFORM_CLASS_NAME("platform.vector::Circle", Geometry)
public:
    Circle() { rebuild(); }
    Circle(double centerX, double centerY, double radius);

    double centerX() const { return m_centerX; }
    void setCenterX(double value);
    double centerY() const { return m_centerY; }
    void setCenterY(double value);
    // A radius below 0 draws as its size.
    double radius() const { return m_radius; }
    void setRadius(double value);

private:
    void rebuild();

    double m_centerX = 0;
    double m_centerY = 0;
    double m_radius = 0;
};

}  // namespace platform::vector
