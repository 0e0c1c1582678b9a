#pragma once

#include <cstdint>

namespace platform::display::filters {

// Ranges the filters keep their parameters in; anything not a number becomes 0.
class FilterParameters {
public:
    static constexpr double MAX_BLUR = 255;
    static constexpr int MAX_QUALITY = 15;
    static constexpr double MAX_STRENGTH = 255;

    static double blur(double value);
    static int quality(int value);
    static double strength(double value);
    static double alpha(double value);
    static uint32_t color(uint32_t rgb) { return rgb & 0xFFFFFF; }
    static double finite(double value);  // NaN and infinities become 0

    // A channel value rounded to the nearest byte.
    static uint32_t toByte(float v)
    {
        if (!(v > 0.0f))
            return 0;
        return v >= 255.0f ? 255u : static_cast<uint32_t>(v + 0.5f);
    }
};

}  // namespace platform::display::filters
