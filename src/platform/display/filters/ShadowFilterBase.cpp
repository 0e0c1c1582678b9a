#include "platform/display/filters/ShadowFilterBase.h"

#include "platform/display/filters/FilterParameters.h"

#include <typeinfo>

namespace platform::display::filters {

ShadowFilterBase::ShadowFilterBase(uint32_t color, double alpha, double blurX, double blurY, double strength,
    int quality, bool inner, bool knockout)
{
    m_shadow.inner = inner;
    m_shadow.knockout = knockout;
    setColor(color);
    setAlpha(alpha);
    setBlurX(blurX);
    setBlurY(blurY);
    setStrength(strength);
    setQuality(quality);
}

void ShadowFilterBase::setColor(uint32_t rgb) { m_shadow.color = FilterParameters::color(rgb); }
void ShadowFilterBase::setAlpha(double value) { m_shadow.alpha = FilterParameters::alpha(value); }
void ShadowFilterBase::setBlurX(double value) { m_shadow.blurX = FilterParameters::blur(value); }
void ShadowFilterBase::setBlurY(double value) { m_shadow.blurY = FilterParameters::blur(value); }
void ShadowFilterBase::setStrength(double value) { m_shadow.strength = FilterParameters::strength(value); }
void ShadowFilterBase::setQuality(int value) { m_shadow.quality = FilterParameters::quality(value); }

void ShadowFilterBase::apply(PixelBuffer& buffer) const
{
    ShadowCompositor::apply(buffer, settings());
}

BitmapFilter::Margins ShadowFilterBase::margins() const
{
    return ShadowCompositor::margins(settings());
}

bool ShadowFilterBase::sameShadow(const BitmapFilter& other) const
{
    if (typeid(other) != typeid(*this))
        return false;
    const auto& o = static_cast<const ShadowFilterBase&>(other).m_shadow;
    const auto& s = m_shadow;
    return o.color == s.color && o.alpha == s.alpha && o.blurX == s.blurX && o.blurY == s.blurY &&
           o.strength == s.strength && o.quality == s.quality && o.inner == s.inner && o.knockout == s.knockout;
}

}  // namespace platform::display::filters
