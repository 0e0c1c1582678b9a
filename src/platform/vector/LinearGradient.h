#pragma once

#include "platform/vector/GradientStop.h"
#include "platform/vector/IFill.h"

#include <string>
#include <vector>

namespace platform::vector {

// Colours that change along a line at `angle` degrees (clockwise from the x axis on the y-down screen)
// across the reference box: the first stop lies on the box corner or side where the line enters it,
// the last where it leaves, and beyond them the end colours hold (pad spread). Colours mix in RGB.
class LinearGradient : public IFill {
public:
    LinearGradient() = default;
    LinearGradient(std::vector<GradientStop> stops, double angle) : m_stops(std::move(stops)), m_angle(angle) {}

    const std::vector<GradientStop>& stops() const { return m_stops; }
    void setStops(std::vector<GradientStop> stops) { m_stops = std::move(stops); }
    double angle() const { return m_angle; }
    void setAngle(double angle) { m_angle = angle; }
    const std::string& spreadMethod() const { return m_spreadMethod; }

    // The gradient's own space (-819.2..819.2 along x) placed over `rect`, before `transform`.
    display::geom::Matrix gradientMatrix(const display::geom::Rectangle& rect) const;

    void begin(display::Graphics& graphics, const display::geom::Rectangle& rect,
        const display::geom::Matrix& transform) const override;

private:
    std::vector<GradientStop> m_stops;
    double m_angle = 0;
    std::string m_spreadMethod = display::GradientFill::SPREAD_PAD;
};

}  // namespace platform::vector
