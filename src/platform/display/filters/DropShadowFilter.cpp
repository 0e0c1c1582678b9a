#include "platform/display/filters/DropShadowFilter.h"

#include "platform/display/filters/FilterParameters.h"

#include <cmath>
#include <numbers>

namespace platform::display::filters {

DropShadowFilter::DropShadowFilter(double distance, double angle, uint32_t color, double alpha, double blurX,
                                   double blurY, double strength, int quality, bool inner, bool knockout,
                                   bool hideObject)
    : ShadowFilterBase(color, alpha, blurX, blurY, strength, quality, inner, knockout), m_hideObject(hideObject)
{
    setDistance(distance);
    setAngle(angle);
}

void DropShadowFilter::setDistance(double value) { m_distance = FilterParameters::finite(value); }
void DropShadowFilter::setAngle(double degrees) { m_angle = FilterParameters::finite(degrees); }

ShadowCompositor::Settings DropShadowFilter::settings() const
{
    const double radians = m_angle * std::numbers::pi / 180.0;
    ShadowCompositor::Settings s = ShadowFilterBase::settings();
    s.dx = m_distance * std::cos(radians);
    s.dy = m_distance * std::sin(radians);
    // Keep exact whole-pixel offsets at right angles.
    if (std::abs(s.dx) < 1e-9)
        s.dx = 0;
    if (std::abs(s.dy) < 1e-9)
        s.dy = 0;
    s.hideObject = m_hideObject;
    return s;
}

std::shared_ptr<BitmapFilter> DropShadowFilter::clone() const
{
    return std::make_shared<DropShadowFilter>(*this);
}

bool DropShadowFilter::equals(const BitmapFilter& other) const
{
    if (!sameShadow(other))
        return false;
    const auto& o = static_cast<const DropShadowFilter&>(other);
    return o.m_distance == m_distance && o.m_angle == m_angle && o.m_hideObject == m_hideObject;
}

}  // namespace platform::display::filters
