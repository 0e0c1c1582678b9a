#pragma once

#include "platform/display/filters/ColorMatrixFilter.h"

namespace platform::display::filters {

// Builds one colour matrix from brightness, contrast and saturation (each -100..100, 0 changes nothing) and a
// hue rotation in degrees, applied in that order.
class ColorAdjustment {
public:
    static ColorMatrixFilter::Matrix matrix(double brightness, double contrast, double saturation, double hue);

    static ColorMatrixFilter::Matrix brightnessMatrix(double brightness);
    static ColorMatrixFilter::Matrix contrastMatrix(double contrast);
    static ColorMatrixFilter::Matrix saturationMatrix(double saturation);
    static ColorMatrixFilter::Matrix hueMatrix(double degrees);

    // The matrix that applies `first`, then `second`.
    static ColorMatrixFilter::Matrix concat(const ColorMatrixFilter::Matrix& first,
                                            const ColorMatrixFilter::Matrix& second);
};

}  // namespace platform::display::filters
