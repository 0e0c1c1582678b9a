#include "platform/vector/Circle.h"

#include <cmath>
#include <numbers>

namespace platform::vector {

Circle::Circle(double centerX, double centerY, double radius)
    : m_centerX(centerX), m_centerY(centerY), m_radius(radius)
{
    rebuild();
}

void Circle::setCenterX(double value)
{
    m_centerX = value;
    rebuild();
}

void Circle::setCenterY(double value)
{
    m_centerY = value;
    rebuild();
}

void Circle::setRadius(double value)
{
    m_radius = value;
    rebuild();
}

// Eight quadratic arcs of 45 degrees, each ending on the circle; the ones at the axes touch its box.
void Circle::rebuild()
{
    clear();
    const double r = std::abs(m_radius);
    if (!std::isfinite(r) || !std::isfinite(m_centerX) || !std::isfinite(m_centerY) || r == 0)
        return;
    constexpr double STEP = std::numbers::pi / 4;
    const double controlRadius = r / std::cos(STEP / 2);
    moveTo(m_centerX + r, m_centerY);
    for (int i = 1; i <= 8; ++i) {
        const double end = i * STEP;
        const double middle = end - STEP / 2;
        curveTo(m_centerX + controlRadius * std::cos(middle), m_centerY + controlRadius * std::sin(middle),
            m_centerX + r * std::cos(end), m_centerY + r * std::sin(end));
    }
}

}  // namespace platform::vector
