#include "platform/display/filters/BlurFilter.h"

#include "platform/display/filters/BoxBlur.h"
#include "platform/display/filters/FilterParameters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

namespace platform::display::filters {

BlurFilter::BlurFilter(double blurX, double blurY, int quality)
{
    setBlurX(blurX);
    setBlurY(blurY);
    setQuality(quality);
}

void BlurFilter::setBlurX(double value) { m_blurX = FilterParameters::blur(value); }
void BlurFilter::setBlurY(double value) { m_blurY = FilterParameters::blur(value); }
void BlurFilter::setQuality(int value) { m_quality = FilterParameters::quality(value); }

std::shared_ptr<BitmapFilter> BlurFilter::clone() const
{
    return std::make_shared<BlurFilter>(*this);
}

void BlurFilter::apply(PixelBuffer& buffer) const
{
    if (buffer.isEmpty() || m_quality == 0 || margins().isEmpty())
        return;
    const size_t count = buffer.pixels.size();
    std::array<std::vector<float>, 4> planes;
    for (int c = 0; c < 4; ++c) {
        planes[c].resize(count);
        for (size_t i = 0; i < count; ++i)
            planes[c][i] = static_cast<float>((buffer.pixels[i] >> (24 - 8 * c)) & 0xFF);
        BoxBlur::blur(planes[c], buffer.width, buffer.height, m_blurX, m_blurY, m_quality);
    }
    for (size_t i = 0; i < count; ++i) {
        uint32_t v[4];
        for (int c = 0; c < 4; ++c)
            v[c] = FilterParameters::toByte(planes[c][i]);
        // Rounding must not leave a colour above its alpha.
        buffer.pixels[i] = PixelBuffer::pack(v[0], std::min(v[1], v[0]), std::min(v[2], v[0]), std::min(v[3], v[0]));
    }
}

BitmapFilter::Margins BlurFilter::margins() const
{
    int x = BoxBlur::reach(m_blurX) * m_quality;
    int y = BoxBlur::reach(m_blurY) * m_quality;
    return {x, y, x, y};
}

bool BlurFilter::equals(const BitmapFilter& other) const
{
    if (typeid(other) != typeid(*this))
        return false;
    auto* o = static_cast<const BlurFilter*>(&other);
    return o->m_blurX == m_blurX && o->m_blurY == m_blurY && o->m_quality == m_quality;
}

}  // namespace platform::display::filters
