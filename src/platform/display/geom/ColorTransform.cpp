#include "platform/display/geom/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::display::geom {

namespace {
uint32_t channel(uint32_t value, double multiplier, double offset)
{
    const double v = value * multiplier + offset;
    if (!(v > 0))
        return 0;
    return v >= 255 ? 255u : static_cast<uint32_t>(std::lround(v));
}
}  // namespace

uint32_t ColorTransform::color() const
{
    auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return (byte(redOffset) << 16) | (byte(greenOffset) << 8) | byte(blueOffset);
}

void ColorTransform::setColor(uint32_t rgb)
{
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

void ColorTransform::concat(const ColorTransform& second)
{
    redOffset += redMultiplier * second.redOffset;
    greenOffset += greenMultiplier * second.greenOffset;
    blueOffset += blueMultiplier * second.blueOffset;
    alphaOffset += alphaMultiplier * second.alphaOffset;
    redMultiplier *= second.redMultiplier;
    greenMultiplier *= second.greenMultiplier;
    blueMultiplier *= second.blueMultiplier;
    alphaMultiplier *= second.alphaMultiplier;
}

bool ColorTransform::isIdentity() const
{
    return alphaMultiplier == 1 && isAlphaOnly();
}

bool ColorTransform::isAlphaOnly() const
{
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 && greenOffset == 0
        && blueOffset == 0 && alphaOffset == 0;
}

uint32_t ColorTransform::apply(uint32_t argb) const
{
    return (channel(argb >> 24, alphaMultiplier, alphaOffset) << 24)
        | (channel((argb >> 16) & 0xFF, redMultiplier, redOffset) << 16)
        | (channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8)
        | channel(argb & 0xFF, blueMultiplier, blueOffset);
}

}  // namespace platform::display::geom
