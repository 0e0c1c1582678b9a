#pragma once

#include "platform/display/filters/ShadowFilterBase.h"

#include <cstdint>

namespace platform::display::filters {

// A blurred halo of one colour around the content's outline, or along the inside of its edges when inner.
class GlowFilter : public ShadowFilterBase {
    PLATFORM_CLASS_NAME("platform.display.filters::GlowFilter", BitmapFilter)
public:
    explicit GlowFilter(uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1, bool inner = false, bool knockout = false);

    std::shared_ptr<BitmapFilter> clone() const override;
    bool equals(const BitmapFilter& other) const override { return sameShadow(other); }
};

}  // namespace platform::display::filters
