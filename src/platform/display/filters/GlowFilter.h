#pragma once

#include "platform/display/filters/BitmapFilter.h"

#include <cstdint>

namespace platform::display::filters {

// A blurred halo of one colour around the content's outline, or along the inside of its edges when inner.
class GlowFilter : public BitmapFilter {
    PLATFORM_CLASS_NAME("platform.display.filters::GlowFilter", BitmapFilter)
public:
    explicit GlowFilter(uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1, bool inner = false, bool knockout = false);

    uint32_t color() const { return m_color; }
    double alpha() const { return m_alpha; }
    double blurX() const { return m_blurX; }
    double blurY() const { return m_blurY; }
    double strength() const { return m_strength; }
    int quality() const { return m_quality; }
    bool inner() const { return m_inner; }
    bool knockout() const { return m_knockout; }

    void setColor(uint32_t rgb);
    void setAlpha(double value);
    void setBlurX(double value);
    void setBlurY(double value);
    void setStrength(double value);
    void setQuality(int value);
    void setInner(bool value) { m_inner = value; }
    void setKnockout(bool value) { m_knockout = value; }

    std::shared_ptr<BitmapFilter> clone() const override;
    void apply(PixelBuffer& buffer) const override;
    Margins margins() const override;
    bool equals(const BitmapFilter& other) const override;

private:
    uint32_t m_color = 0xFF0000;
    double m_alpha = 1;
    double m_blurX = 6;
    double m_blurY = 6;
    double m_strength = 2;
    int m_quality = 1;
    bool m_inner = false;
    bool m_knockout = false;
};

}  // namespace platform::display::filters
