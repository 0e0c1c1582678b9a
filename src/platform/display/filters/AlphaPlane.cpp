#include "platform/display/filters/AlphaPlane.h"

#include <cmath>

namespace platform::display::filters {

namespace {

// out[i] = in[i - d] along one axis, linear between neighbours.
void shiftLine(const float* in, float* out, int count, int stride, double d)
{
    const double base = std::floor(d);
    const int whole = static_cast<int>(base);
    const float t = static_cast<float>(d - base);  // weight of the sample one further back
    for (int i = 0; i < count; ++i) {
        int a = i - whole;      // in[a] weighs 1 - t
        int b = i - whole - 1;  // in[b] weighs t
        float v = 0;
        if (a >= 0 && a < count)
            v += (1 - t) * in[static_cast<size_t>(a) * stride];
        if (t > 0 && b >= 0 && b < count)
            v += t * in[static_cast<size_t>(b) * stride];
        out[static_cast<size_t>(i) * stride] = v;
    }
}

}  // namespace

std::vector<float> AlphaPlane::of(const PixelBuffer& buffer)
{
    std::vector<float> plane(buffer.pixels.size());
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = static_cast<float>(PixelBuffer::alphaOf(buffer.pixels[i])) / 255.0f;
    return plane;
}

std::vector<float> AlphaPlane::shifted(const std::vector<float>& plane, int width, int height, double dx, double dy)
{
    if (width <= 0 || height <= 0 || (dx == 0 && dy == 0) || !std::isfinite(dx) || !std::isfinite(dy))
        return plane;
    std::vector<float> moved(plane.size());
    std::vector<float> out(plane.size());
    for (int y = 0; y < height; ++y) {
        size_t row = static_cast<size_t>(y) * width;
        shiftLine(plane.data() + row, moved.data() + row, width, 1, dx);
    }
    for (int x = 0; x < width; ++x)
        shiftLine(moved.data() + x, out.data() + x, height, width, dy);
    return out;
}

}  // namespace platform::display::filters
