#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::display::filters {

// A block of premultiplied ARGB pixels: one 0xAARRGGBB value per pixel in native byte order (the layout of
// a premultiplied 32-bit ARGB image), rows top to bottom, no padding between rows.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    PixelBuffer() = default;
    PixelBuffer(int w, int h, uint32_t fill = 0)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    static constexpr uint32_t alphaOf(uint32_t p) { return p >> 24; }
    static constexpr uint32_t redOf(uint32_t p) { return (p >> 16) & 0xFF; }
    static constexpr uint32_t greenOf(uint32_t p) { return (p >> 8) & 0xFF; }
    static constexpr uint32_t blueOf(uint32_t p) { return p & 0xFF; }
    static constexpr uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
    {
        return (a << 24) | (r << 16) | (g << 8) | b;
    }
};

}  // namespace platform::display::filters
