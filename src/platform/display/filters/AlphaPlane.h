#pragma once

#include "platform/display/filters/PixelBuffer.h"

#include <vector>

namespace platform::display::filters {

// A buffer's coverage as floats in 0..1, the raw material of shadows, glows and bevels.
class AlphaPlane {
public:
    static std::vector<float> of(const PixelBuffer& buffer);

    // The plane moved by (dx, dy) pixels, sampled bilinearly; what comes in from outside is 0.
    static std::vector<float> shifted(const std::vector<float>& plane, int width, int height, double dx, double dy);
};

}  // namespace platform::display::filters
