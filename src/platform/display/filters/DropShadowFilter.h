#pragma once

#include "platform/display/filters/BitmapFilter.h"

#include <cstdint>

namespace platform::display::filters {

// A blurred copy of the content's outline in one colour, offset by distance along angle (degrees,
// clockwise from the x axis with y down), drawn under the content, or inside its edges when inner.
class DropShadowFilter : public BitmapFilter {
    PLATFORM_CLASS_NAME("platform.display.filters::DropShadowFilter", BitmapFilter)
public:
    explicit DropShadowFilter(double distance = 4, double angle = 45, uint32_t color = 0x000000,
                              double alpha = 1, double blurX = 4, double blurY = 4, double strength = 1,
                              int quality = 1, bool inner = false, bool knockout = false,
                              bool hideObject = false);

    double distance() const { return m_distance; }
    double angle() const { return m_angle; }
    uint32_t color() const { return m_color; }
    double alpha() const { return m_alpha; }
    double blurX() const { return m_blurX; }
    double blurY() const { return m_blurY; }
    double strength() const { return m_strength; }
    int quality() const { return m_quality; }
    bool inner() const { return m_inner; }
    bool knockout() const { return m_knockout; }
    bool hideObject() const { return m_hideObject; }

    void setDistance(double value);
    void setAngle(double degrees);
    void setColor(uint32_t rgb);
    void setAlpha(double value);
    void setBlurX(double value);
    void setBlurY(double value);
    void setStrength(double value);
    void setQuality(int value);
    void setInner(bool value) { m_inner = value; }
    void setKnockout(bool value) { m_knockout = value; }
    void setHideObject(bool value) { m_hideObject = value; }

    std::shared_ptr<BitmapFilter> clone() const override;
    void apply(PixelBuffer& buffer) const override;
    Margins margins() const override;
    bool equals(const BitmapFilter& other) const override;

private:
    double m_distance = 4;
    double m_angle = 45;
    uint32_t m_color = 0;
    double m_alpha = 1;
    double m_blurX = 4;
    double m_blurY = 4;
    double m_strength = 1;
    int m_quality = 1;
    bool m_inner = false;
    bool m_knockout = false;
    bool m_hideObject = false;
};

}  // namespace platform::display::filters
