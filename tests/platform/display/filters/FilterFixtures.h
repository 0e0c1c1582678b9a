#pragma once

#include "platform/display/filters/PixelBuffer.h"

#include <cstdint>

namespace filters_test {

using platform::display::filters::PixelBuffer;

// A transparent buffer with an opaque square of `argb` at (x, y).
inline PixelBuffer squareOn(int width, int height, int x, int y, int size, uint32_t argb = 0xFFFF0000)
{
    PixelBuffer buffer(width, height);
    for (int j = y; j < y + size; ++j)
        for (int i = x; i < x + size; ++i)
            buffer.at(i, j) = argb;
    return buffer;
}

inline long totalAlpha(const PixelBuffer& buffer)
{
    long sum = 0;
    for (uint32_t p : buffer.pixels)
        sum += PixelBuffer::alphaOf(p);
    return sum;
}

// Bounding box of the pixels with any alpha; width 0 when there are none.
struct Extent {
    int left = 0, top = 0, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
};

inline Extent coveredExtent(const PixelBuffer& buffer)
{
    Extent e{buffer.width, buffer.height, -1, -1};
    for (int y = 0; y < buffer.height; ++y)
        for (int x = 0; x < buffer.width; ++x)
            if (PixelBuffer::alphaOf(buffer.at(x, y)) > 0) {
                e.left = x < e.left ? x : e.left;
                e.top = y < e.top ? y : e.top;
                e.right = x > e.right ? x : e.right;
                e.bottom = y > e.bottom ? y : e.bottom;
            }
    if (e.right < 0)
        return {};
    return e;
}

// No colour channel above alpha: the buffer is valid premultiplied data.
inline bool isPremultiplied(const PixelBuffer& buffer)
{
    for (uint32_t p : buffer.pixels) {
        uint32_t a = PixelBuffer::alphaOf(p);
        if (PixelBuffer::redOf(p) > a || PixelBuffer::greenOf(p) > a || PixelBuffer::blueOf(p) > a)
            return false;
    }
    return true;
}

}  // namespace filters_test
