#include "platform/display/filters/GlowFilter.h"

#include "platform/display/filters/FilterParameters.h"
#include "platform/display/filters/ShadowCompositor.h"

#include <typeinfo>

namespace platform::display::filters {

namespace {

ShadowCompositor::Settings settingsOf(const GlowFilter& f)
{
    ShadowCompositor::Settings s;
    s.color = f.color();
    s.alpha = f.alpha();
    s.blurX = f.blurX();
    s.blurY = f.blurY();
    s.strength = f.strength();
    s.quality = f.quality();
    s.inner = f.inner();
    s.knockout = f.knockout();
    return s;
}

}  // namespace

GlowFilter::GlowFilter(uint32_t color, double alpha, double blurX, double blurY, double strength, int quality,
                       bool inner, bool knockout)
    : m_inner(inner), m_knockout(knockout)
{
    setColor(color);
    setAlpha(alpha);
    setBlurX(blurX);
    setBlurY(blurY);
    setStrength(strength);
    setQuality(quality);
}

void GlowFilter::setColor(uint32_t rgb) { m_color = FilterParameters::color(rgb); }
void GlowFilter::setAlpha(double value) { m_alpha = FilterParameters::alpha(value); }
void GlowFilter::setBlurX(double value) { m_blurX = FilterParameters::blur(value); }
void GlowFilter::setBlurY(double value) { m_blurY = FilterParameters::blur(value); }
void GlowFilter::setStrength(double value) { m_strength = FilterParameters::strength(value); }
void GlowFilter::setQuality(int value) { m_quality = FilterParameters::quality(value); }

std::shared_ptr<BitmapFilter> GlowFilter::clone() const
{
    return std::make_shared<GlowFilter>(*this);
}

void GlowFilter::apply(PixelBuffer& buffer) const
{
    ShadowCompositor::apply(buffer, settingsOf(*this));
}

BitmapFilter::Margins GlowFilter::margins() const
{
    return ShadowCompositor::margins(settingsOf(*this));
}

bool GlowFilter::equals(const BitmapFilter& other) const
{
    if (typeid(other) != typeid(*this))
        return false;
    auto* o = static_cast<const GlowFilter*>(&other);
    return o->m_color == m_color && o->m_alpha == m_alpha && o->m_blurX == m_blurX &&
           o->m_blurY == m_blurY && o->m_strength == m_strength && o->m_quality == m_quality &&
           o->m_inner == m_inner && o->m_knockout == m_knockout;
}

}  // namespace platform::display::filters
