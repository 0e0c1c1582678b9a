#include "platform/display/filters/ShadowCompositor.h"

#include "platform/display/filters/AlphaPlane.h"
#include "platform/display/filters/BoxBlur.h"
#include "platform/display/filters/FilterParameters.h"

#include <algorithm>
#include <cmath>

namespace platform::display::filters {

namespace {

int outward(double reach, double shift)
{
    return std::max(0, static_cast<int>(std::ceil(reach + shift - 1e-9)));
}

}  // namespace

void ShadowCompositor::apply(PixelBuffer& buffer, const Settings& s)
{
    if (buffer.isEmpty())
        return;
    const int w = buffer.width;
    const int h = buffer.height;
    std::vector<float> source = AlphaPlane::of(buffer);
    std::vector<float> shadow = AlphaPlane::shifted(source, w, h, s.dx, s.dy);
    BoxBlur::blur(shadow, w, h, s.blurX, s.blurY, s.quality);

    const float cr = static_cast<float>((s.color >> 16) & 0xFF);
    const float cg = static_cast<float>((s.color >> 8) & 0xFF);
    const float cb = static_cast<float>(s.color & 0xFF);
    const float strength = static_cast<float>(s.strength);
    const float alpha = static_cast<float>(s.alpha);
    const bool hidden = s.knockout || s.hideObject;

    for (size_t i = 0; i < buffer.pixels.size(); ++i) {
        const uint32_t p = buffer.pixels[i];
        const float sa = source[i];
        // Inner shadows come from the outline's complement; outside the buffer counts as uncovered.
        const float coverage = s.inner ? 1.0f - shadow[i] : shadow[i];
        const float k = std::clamp(coverage * strength, 0.0f, 1.0f) * alpha;

        float ka;  // shadow weight in the result
        float keep;  // weight of the original pixel
        if (s.inner) {
            ka = k * sa;
            keep = hidden ? 0.0f : 1.0f - k;
        } else {
            // Under the content, or cut out of it; a hidden object that is not knocked out leaves the whole shadow.
            ka = (s.hideObject && !s.knockout) ? k : k * (1.0f - sa);
            keep = hidden ? 0.0f : 1.0f;
        }
        float a = ka * 255.0f + keep * static_cast<float>(PixelBuffer::alphaOf(p));
        float r = ka * cr + keep * static_cast<float>(PixelBuffer::redOf(p));
        float g = ka * cg + keep * static_cast<float>(PixelBuffer::greenOf(p));
        float b = ka * cb + keep * static_cast<float>(PixelBuffer::blueOf(p));
        uint32_t ai = FilterParameters::toByte(a);
        buffer.pixels[i] = PixelBuffer::pack(ai, std::min(FilterParameters::toByte(r), ai), std::min(FilterParameters::toByte(g), ai),
                                             std::min(FilterParameters::toByte(b), ai));
    }
}

BitmapFilter::Margins ShadowCompositor::margins(const Settings& s)
{
    if (s.inner)
        return {};
    const int passes = std::max(0, s.quality);
    const double rx = static_cast<double>(BoxBlur::reach(s.blurX)) * passes;
    const double ry = static_cast<double>(BoxBlur::reach(s.blurY)) * passes;
    return {outward(rx, -s.dx), outward(ry, -s.dy), outward(rx, s.dx), outward(ry, s.dy)};
}

}  // namespace platform::display::filters
