#pragma once

#include <cstdint>

namespace platform::display {

// Conversions between unpremultiplied 0xAARRGGBB colours and premultiplied pixels.
struct PixelMath {
    static uint32_t premultiply(uint32_t argb)
    {
        const uint32_t a = argb >> 24;
        if (a == 255)
            return argb;
        if (a == 0)
            return 0;
        auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
        return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
    }
    static uint32_t unpremultiply(uint32_t p)
    {
        const uint32_t a = p >> 24;
        if (a == 255)
            return p;
        if (a == 0)
            return 0;
        auto div = [a](uint32_t c) {
            const uint32_t v = (c * 255 + a / 2) / a;
            return v > 255 ? 255u : v;
        };
        return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
    }
};

}  // namespace platform::display
