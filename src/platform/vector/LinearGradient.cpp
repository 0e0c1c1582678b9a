/*
 * Turns the stops into the parallel colour, alpha and ratio lists of a gradient fill, and fits the
 * gradient line to the reference box. begin() takes the matrix from gradientMatrix() and appends
 * the geometry's transform, so the gradient turns with the shape.
 */
#include "platform/vector/LinearGradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::vector {

display::geom::Matrix LinearGradient::gradientMatrix(const display::geom::Rectangle& rect) const
{
    const double radians = m_angle * std::numbers::pi / 180;
    // The length of the box seen along the gradient's direction, so that both ends touch its corners.
    double span = std::abs(rect.width * std::cos(radians)) + std::abs(rect.height * std::sin(radians));
    // An empty box, or a size that is not a number, would give an unusable scale.
    if (!(span > 0))
        span = 1;
    // A box 100 wide at 0 degrees has span 100 and scale 100 / 1638.4, about 0.061.
    const double scale = span / (2 * display::geom::Matrix::GRADIENT_HALF_SPAN);
    display::geom::Matrix m;
    m.createBox(scale, scale, radians, rect.x + rect.width / 2, rect.y + rect.height / 2);
    return m;
}

void LinearGradient::begin(
    display::Graphics& graphics, const display::geom::Rectangle& rect, const display::geom::Matrix& transform) const
{
    auto stops = m_stops;
    // Stops of equal ratio keep their given order, which makes a hard colour edge.
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.ratio < b.ratio; });
    std::vector<uint32_t> colors;
    std::vector<double> alphas, ratios;
    for (const auto& stop : stops) {
        colors.push_back(stop.color);
        alphas.push_back(stop.alpha);
        ratios.push_back(std::clamp(stop.ratio, 0.0, 1.0) * 255);
    }
    if (colors.empty()) {
        graphics.beginFill(0, 0);  // nothing to show, but the area still takes hits
        return;
    }
    auto matrix = gradientMatrix(rect);
    matrix.concat(transform);
    graphics.beginGradientFill(display::GradientFill::LINEAR, colors, alphas, ratios, matrix, m_spreadMethod);
}

}  // namespace platform::vector
