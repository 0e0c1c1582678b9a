#include "platform/display/filters/ColorAdjustment.h"

#include "platform/display/filters/FilterParameters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::display::filters {

namespace {

using Matrix = ColorMatrixFilter::Matrix;

constexpr double LUM_R = 0.299;
constexpr double LUM_G = 0.587;
constexpr double LUM_B = 0.114;

double percent(double value)
{
    return std::clamp(FilterParameters::finite(value), -100.0, 100.0);
}

// A matrix whose colour part is `rgb` (3x3, row by row) with the given offsets, alpha untouched.
Matrix colourMatrix(const double (&rgb)[9], double offset)
{
    return {rgb[0], rgb[1], rgb[2], 0, offset,  //
            rgb[3], rgb[4], rgb[5], 0, offset,  //
            rgb[6], rgb[7], rgb[8], 0, offset,  //
            0,      0,      0,      1, 0};
}

}  // namespace

Matrix ColorAdjustment::brightnessMatrix(double brightness)
{
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    return colourMatrix(identity, 2.55 * percent(brightness));
}

Matrix ColorAdjustment::contrastMatrix(double contrast)
{
    const double k = 1 + percent(contrast) / 100.0;
    const double scale[9] = {k, 0, 0, 0, k, 0, 0, 0, k};
    return colourMatrix(scale, 128.0 * (1 - k));
}

Matrix ColorAdjustment::saturationMatrix(double saturation)
{
    const double s = 1 + percent(saturation) / 100.0;
    const double r = LUM_R * (1 - s);
    const double g = LUM_G * (1 - s);
    const double b = LUM_B * (1 - s);
    const double rows[9] = {r + s, g, b, r, g + s, b, r, g, b + s};
    return colourMatrix(rows, 0);
}

Matrix ColorAdjustment::hueMatrix(double degrees)
{
    // Rotation about the grey axis (1, 1, 1).
    const double radians = FilterParameters::finite(degrees) * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians) / std::sqrt(3.0);
    const double d = c + (1 - c) / 3.0;
    const double p = (1 - c) / 3.0 + s;
    const double n = (1 - c) / 3.0 - s;
    const double rows[9] = {d, n, p, p, d, n, n, p, d};
    return colourMatrix(rows, 0);
}

Matrix ColorAdjustment::concat(const Matrix& first, const Matrix& second)
{
    // Both as 5x5 with a last row of 0 0 0 0 1; the result is second x first.
    Matrix out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double sum = col == 4 ? second[static_cast<size_t>(row) * 5 + 4] : 0.0;
            for (int k = 0; k < 4; ++k)
                sum += second[static_cast<size_t>(row) * 5 + k] * first[static_cast<size_t>(k) * 5 + col];
            out[static_cast<size_t>(row) * 5 + col] = sum;
        }
    }
    return out;
}

Matrix ColorAdjustment::matrix(double brightness, double contrast, double saturation, double hue)
{
    Matrix m = brightnessMatrix(brightness);
    m = concat(m, contrastMatrix(contrast));
    m = concat(m, saturationMatrix(saturation));
    return concat(m, hueMatrix(hue));
}

}  // namespace platform::display::filters
