#include "platform/display/filters/GlowFilter.h"

namespace platform::display::filters {

GlowFilter::GlowFilter(uint32_t color, double alpha, double blurX, double blurY, double strength, int quality,
                       bool inner, bool knockout)
    : ShadowFilterBase(color, alpha, blurX, blurY, strength, quality, inner, knockout)
{
}

std::shared_ptr<BitmapFilter> GlowFilter::clone() const
{
    return std::make_shared<GlowFilter>(*this);
}

}  // namespace platform::display::filters
