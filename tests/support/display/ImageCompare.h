#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace test {

// Pixel checks on anything with width(), height() and getPixel32(x, y) giving unpremultiplied 0xAARRGGBB.
inline bool channelsNear(uint32_t actual, uint32_t expected, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return false;
    }
    return true;
}

inline std::string hex(uint32_t v)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", v);
    return buffer;
}

template <class Image>
testing::AssertionResult pixelIs(const Image& image, int x, int y, uint32_t expected, int tolerance = 2)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return testing::AssertionFailure() << "(" << x << ", " << y << ") lies outside the image";
    const uint32_t actual = image.getPixel32(x, y);
    if (channelsNear(actual, expected, tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << hex(actual) << ", expected "
                                       << hex(expected) << " within " << tolerance;
}

// Every pixel of the region [x, x + width) x [y, y + height).
template <class Image>
testing::AssertionResult regionIs(
    const Image& image, int x, int y, int width, int height, uint32_t expected, int tolerance = 2)
{
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i) {
            auto result = pixelIs(image, i, j, expected, tolerance);
            if (!result)
                return result;
        }
    return testing::AssertionSuccess();
}

// Number of pixels in the image whose colour is `expected` within the tolerance.
template <class Image>
int countPixels(const Image& image, uint32_t expected, int tolerance = 2)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (channelsNear(image.getPixel32(x, y), expected, tolerance))
                ++n;
    return n;
}

}  // namespace test
