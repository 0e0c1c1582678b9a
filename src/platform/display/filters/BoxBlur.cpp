#include "platform/display/filters/BoxBlur.h"

#include <cmath>

namespace platform::display::filters {

int BoxBlur::reach(double width)
{
    if (!(width > 1.0))
        return 0;
    return static_cast<int>(std::ceil((width - 1.0) / 2.0 - 1e-9));
}

void BoxBlur::blurLine(const float* in, float* out, int count, double boxWidth)
{
    // Sliding window over the full taps; the two end taps carry the fractional weight.
    const double radius = (boxWidth - 1.0) / 2.0;
    const int full = static_cast<int>(std::floor(radius + 1e-9));
    const float edge = static_cast<float>(radius - full);
    const float scale = static_cast<float>(1.0 / boxWidth);
    float sum = 0;
    for (int i = 0; i < full && i < count; ++i)
        sum += in[i];
    for (int x = 0; x < count; ++x) {
        const int enter = x + full;
        const int leave = x - full - 1;
        if (enter < count)
            sum += in[enter];
        if (leave >= 0)
            sum -= in[leave];
        float v = sum;
        if (edge > 1e-6f) {
            if (leave >= 0)
                v += edge * in[leave];
            if (enter + 1 < count)
                v += edge * in[enter + 1];
        }
        out[x] = v * scale;
    }
}

void BoxBlur::blurColumns(const float* in, float* out, int width, int height, double boxWidth,
                          std::vector<float>& sums)
{
    // Row by row with a running sum per column, so memory is read in order.
    const double radius = (boxWidth - 1.0) / 2.0;
    const int full = static_cast<int>(std::floor(radius + 1e-9));
    const float edge = static_cast<float>(radius - full);
    const bool hasEdge = edge > 1e-6f;
    const float scale = static_cast<float>(1.0 / boxWidth);
    auto row = [&](int y) { return in + static_cast<size_t>(y) * width; };
    sums.assign(static_cast<size_t>(width), 0.0f);
    for (int y = 0; y < full && y < height; ++y) {
        const float* r = row(y);
        for (int x = 0; x < width; ++x)
            sums[x] += r[x];
    }
    for (int y = 0; y < height; ++y) {
        const int enter = y + full;     // joins the window
        const int leave = y - full - 1; // left it
        if (enter < height) {
            const float* r = row(enter);
            for (int x = 0; x < width; ++x)
                sums[x] += r[x];
        }
        if (leave >= 0) {
            const float* r = row(leave);
            for (int x = 0; x < width; ++x)
                sums[x] -= r[x];
        }
        float* o = out + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            o[x] = sums[x] * scale;
        if (hasEdge) {
            if (leave >= 0) {
                const float* r = row(leave);
                for (int x = 0; x < width; ++x)
                    o[x] += edge * r[x] * scale;
            }
            if (enter + 1 < height) {
                const float* r = row(enter + 1);
                for (int x = 0; x < width; ++x)
                    o[x] += edge * r[x] * scale;
            }
        }
    }
}

void BoxBlur::blur(std::vector<float>& plane, int width, int height, double blurX, double blurY, int passes)
{
    if (width <= 0 || height <= 0 || passes <= 0)
        return;
    const bool alongX = reach(blurX) > 0;
    const bool alongY = reach(blurY) > 0;
    if (!alongX && !alongY)
        return;
    std::vector<float> scratch(plane.size());
    std::vector<float> sums;
    for (int pass = 0; pass < passes; ++pass) {
        if (alongX) {
            for (int y = 0; y < height; ++y) {
                size_t row = static_cast<size_t>(y) * width;
                blurLine(plane.data() + row, scratch.data() + row, width, blurX);
            }
            plane.swap(scratch);
        }
        if (alongY) {
            blurColumns(plane.data(), scratch.data(), width, height, blurY, sums);
            plane.swap(scratch);
        }
    }
}

}  // namespace platform::display::filters
