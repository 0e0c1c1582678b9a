#include "platform/display/filters/DropShadowFilter.h"

#include "platform/display/filters/FilterParameters.h"
#include "platform/display/filters/ShadowCompositor.h"

#include <cmath>
#include <typeinfo>
#include <numbers>

namespace platform::display::filters {

namespace {

ShadowCompositor::Settings settingsOf(const DropShadowFilter& f)
{
    const double radians = f.angle() * std::numbers::pi / 180.0;
    ShadowCompositor::Settings s;
    s.dx = f.distance() * std::cos(radians);
    s.dy = f.distance() * std::sin(radians);
    // Keep exact whole-pixel offsets at right angles.
    if (std::abs(s.dx) < 1e-9)
        s.dx = 0;
    if (std::abs(s.dy) < 1e-9)
        s.dy = 0;
    s.color = f.color();
    s.alpha = f.alpha();
    s.blurX = f.blurX();
    s.blurY = f.blurY();
    s.strength = f.strength();
    s.quality = f.quality();
    s.inner = f.inner();
    s.knockout = f.knockout();
    s.hideObject = f.hideObject();
    return s;
}

}  // namespace

DropShadowFilter::DropShadowFilter(double distance, double angle, uint32_t color, double alpha, double blurX,
                                   double blurY, double strength, int quality, bool inner, bool knockout,
                                   bool hideObject)
    : m_inner(inner), m_knockout(knockout), m_hideObject(hideObject)
{
    setDistance(distance);
    setAngle(angle);
    setColor(color);
    setAlpha(alpha);
    setBlurX(blurX);
    setBlurY(blurY);
    setStrength(strength);
    setQuality(quality);
}

void DropShadowFilter::setDistance(double value) { m_distance = FilterParameters::finite(value); }
void DropShadowFilter::setAngle(double degrees) { m_angle = FilterParameters::finite(degrees); }
void DropShadowFilter::setColor(uint32_t rgb) { m_color = FilterParameters::color(rgb); }
void DropShadowFilter::setAlpha(double value) { m_alpha = FilterParameters::alpha(value); }
void DropShadowFilter::setBlurX(double value) { m_blurX = FilterParameters::blur(value); }
void DropShadowFilter::setBlurY(double value) { m_blurY = FilterParameters::blur(value); }
void DropShadowFilter::setStrength(double value) { m_strength = FilterParameters::strength(value); }
void DropShadowFilter::setQuality(int value) { m_quality = FilterParameters::quality(value); }

std::shared_ptr<BitmapFilter> DropShadowFilter::clone() const
{
    return std::make_shared<DropShadowFilter>(*this);
}

void DropShadowFilter::apply(PixelBuffer& buffer) const
{
    ShadowCompositor::apply(buffer, settingsOf(*this));
}

BitmapFilter::Margins DropShadowFilter::margins() const
{
    return ShadowCompositor::margins(settingsOf(*this));
}

bool DropShadowFilter::equals(const BitmapFilter& other) const
{
    if (typeid(other) != typeid(*this))
        return false;
    auto* o = static_cast<const DropShadowFilter*>(&other);
    return o->m_distance == m_distance && o->m_angle == m_angle && o->m_color == m_color &&
           o->m_alpha == m_alpha && o->m_blurX == m_blurX && o->m_blurY == m_blurY &&
           o->m_strength == m_strength && o->m_quality == m_quality && o->m_inner == m_inner &&
           o->m_knockout == m_knockout && o->m_hideObject == m_hideObject;
}

}  // namespace platform::display::filters
