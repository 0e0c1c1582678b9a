#include "platform/display/filters/BevelFilter.h"

#include "platform/core/Error.h"
#include "platform/display/filters/AlphaPlane.h"
#include "platform/display/filters/BoxBlur.h"
#include "platform/display/filters/FilterParameters.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

namespace platform::display::filters {

namespace {

}  // namespace

BevelFilter::BevelFilter(double distance, double angle, uint32_t highlightColor, double highlightAlpha,
                         uint32_t shadowColor, double shadowAlpha, double blurX, double blurY, double strength,
                         int quality, const std::string& type, bool knockout)
    : m_knockout(knockout)
{
    setDistance(distance);
    setAngle(angle);
    setHighlightColor(highlightColor);
    setHighlightAlpha(highlightAlpha);
    setShadowColor(shadowColor);
    setShadowAlpha(shadowAlpha);
    setBlurX(blurX);
    setBlurY(blurY);
    setStrength(strength);
    setQuality(quality);
    setType(type);
}

void BevelFilter::setDistance(double value) { m_distance = FilterParameters::finite(value); }
void BevelFilter::setAngle(double degrees) { m_angle = FilterParameters::finite(degrees); }
void BevelFilter::setHighlightColor(uint32_t rgb) { m_highlightColor = FilterParameters::color(rgb); }
void BevelFilter::setHighlightAlpha(double value) { m_highlightAlpha = FilterParameters::alpha(value); }
void BevelFilter::setShadowColor(uint32_t rgb) { m_shadowColor = FilterParameters::color(rgb); }
void BevelFilter::setShadowAlpha(double value) { m_shadowAlpha = FilterParameters::alpha(value); }
void BevelFilter::setBlurX(double value) { m_blurX = FilterParameters::blur(value); }
void BevelFilter::setBlurY(double value) { m_blurY = FilterParameters::blur(value); }
void BevelFilter::setStrength(double value) { m_strength = FilterParameters::strength(value); }
void BevelFilter::setQuality(int value) { m_quality = FilterParameters::quality(value); }

void BevelFilter::setType(const std::string& type)
{
    if (type != INNER && type != OUTER && type != FULL)
        throw platform::Error("Unknown bevel type \"" + type + "\": expected inner, outer or full");
    m_type = type;
}

std::shared_ptr<BitmapFilter> BevelFilter::clone() const
{
    return std::make_shared<BevelFilter>(*this);
}

void BevelFilter::apply(PixelBuffer& buffer) const
{
    if (buffer.isEmpty())
        return;
    const int w = buffer.width;
    const int h = buffer.height;
    const double radians = m_angle * std::numbers::pi / 180.0;
    double dx = m_distance * std::cos(radians);
    double dy = m_distance * std::sin(radians);
    if (std::abs(dx) < 1e-9)
        dx = 0;
    if (std::abs(dy) < 1e-9)
        dy = 0;

    std::vector<float> source = AlphaPlane::of(buffer);
    std::vector<float> blurred = source;
    BoxBlur::blur(blurred, w, h, m_blurX, m_blurY, m_quality);
    // Toward the light (against angle) and away from it.
    std::vector<float> lit = AlphaPlane::shifted(blurred, w, h, -dx, -dy);
    std::vector<float> shaded = AlphaPlane::shifted(blurred, w, h, dx, dy);

    const float hr = static_cast<float>((m_highlightColor >> 16) & 0xFF);
    const float hg = static_cast<float>((m_highlightColor >> 8) & 0xFF);
    const float hb = static_cast<float>(m_highlightColor & 0xFF);
    const float sr = static_cast<float>((m_shadowColor >> 16) & 0xFF);
    const float sg = static_cast<float>((m_shadowColor >> 8) & 0xFF);
    const float sb = static_cast<float>(m_shadowColor & 0xFF);
    const float strength = static_cast<float>(m_strength);
    const bool inner = m_type == INNER;
    const bool outer = m_type == OUTER;

    for (size_t i = 0; i < buffer.pixels.size(); ++i) {
        const uint32_t p = buffer.pixels[i];
        const float sa = source[i];
        // The edge facing the light has more cover behind it (lit) than in front (shaded).
        const float diff = (lit[i] - shaded[i]) * strength;
        const float highlight = std::clamp(diff, 0.0f, 1.0f) * static_cast<float>(m_highlightAlpha);
        const float shadow = std::clamp(-diff, 0.0f, 1.0f) * static_cast<float>(m_shadowAlpha);
        const float la = highlight + shadow;
        const float lr = highlight * hr + shadow * sr;
        const float lg = highlight * hg + shadow * sg;
        const float lb = highlight * hb + shadow * sb;

        float layer;  // weight of the bevel layer
        float keep;   // weight of the original pixel
        if (inner) {
            layer = sa;
            keep = m_knockout ? 0.0f : 1.0f - la;
        } else if (outer) {
            layer = 1.0f - sa;
            keep = m_knockout ? 0.0f : 1.0f;
        } else {
            layer = 1.0f;
            keep = m_knockout ? 0.0f : 1.0f - la;
        }
        float a = layer * la * 255.0f + keep * static_cast<float>(PixelBuffer::alphaOf(p));
        float r = layer * lr + keep * static_cast<float>(PixelBuffer::redOf(p));
        float g = layer * lg + keep * static_cast<float>(PixelBuffer::greenOf(p));
        float b = layer * lb + keep * static_cast<float>(PixelBuffer::blueOf(p));
        uint32_t ai = FilterParameters::toByte(a);
        buffer.pixels[i] = PixelBuffer::pack(ai, std::min(FilterParameters::toByte(r), ai), std::min(FilterParameters::toByte(g), ai),
                                             std::min(FilterParameters::toByte(b), ai));
    }
}

BitmapFilter::Margins BevelFilter::margins() const
{
    if (m_type == INNER)
        return {};
    const double radians = m_angle * std::numbers::pi / 180.0;
    const double ox = std::abs(m_distance * std::cos(radians));
    const double oy = std::abs(m_distance * std::sin(radians));
    const int x = BoxBlur::reach(m_blurX) * m_quality + static_cast<int>(std::ceil(ox - 1e-9));
    const int y = BoxBlur::reach(m_blurY) * m_quality + static_cast<int>(std::ceil(oy - 1e-9));
    return {x, y, x, y};
}

bool BevelFilter::equals(const BitmapFilter& other) const
{
    if (typeid(other) != typeid(*this))
        return false;
    auto& o = static_cast<const BevelFilter&>(other);
    return o.m_distance == m_distance && o.m_angle == m_angle && o.m_highlightColor == m_highlightColor &&
           o.m_highlightAlpha == m_highlightAlpha && o.m_shadowColor == m_shadowColor &&
           o.m_shadowAlpha == m_shadowAlpha && o.m_blurX == m_blurX && o.m_blurY == m_blurY &&
           o.m_strength == m_strength && o.m_quality == m_quality && o.m_type == m_type &&
           o.m_knockout == m_knockout;
}

}  // namespace platform::display::filters
