#pragma once

#include "platform/display/filters/BitmapFilter.h"

namespace platform::display::filters {

// Blurs every channel with repeated box passes, which approach a Gaussian as the passes grow.
class BlurFilter : public BitmapFilter {
    PLATFORM_CLASS_NAME("platform.display.filters::BlurFilter", BitmapFilter)
public:
    // blurX, blurY: box widths in pixels (0..255); quality: number of passes (0..15, 0 blurs nothing).
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1);

    double blurX() const { return m_blurX; }
    double blurY() const { return m_blurY; }
    int quality() const { return m_quality; }
    void setBlurX(double value);
    void setBlurY(double value);
    void setQuality(int value);

    std::shared_ptr<BitmapFilter> clone() const override;
    void apply(PixelBuffer& buffer) const override;
    Margins margins() const override;
    bool equals(const BitmapFilter& other) const override;

private:
    double m_blurX = 4;
    double m_blurY = 4;
    int m_quality = 1;
};

}  // namespace platform::display::filters
