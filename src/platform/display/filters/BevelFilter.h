#pragma once

#include "platform/display/filters/BitmapFilter.h"

#include <cstdint>
#include <string>

namespace platform::display::filters {

// Lights the content's edges as if raised: a highlight on the edges facing away from angle and a shadow on
// the edges facing it, inside the outline ("inner"), outside it ("outer") or both ("full").
class BevelFilter : public BitmapFilter {
    PLATFORM_CLASS_NAME("platform.display.filters::BevelFilter", BitmapFilter)
public:
    static inline const std::string INNER = "inner";
    static inline const std::string OUTER = "outer";
    static inline const std::string FULL = "full";

    // Throws platform::Error for a type other than "inner", "outer" or "full".
    explicit BevelFilter(double distance = 4, double angle = 45, uint32_t highlightColor = 0xFFFFFF,
                         double highlightAlpha = 1, uint32_t shadowColor = 0x000000, double shadowAlpha = 1,
                         double blurX = 4, double blurY = 4, double strength = 1, int quality = 1,
                         const std::string& type = INNER, bool knockout = false);

    double distance() const { return m_distance; }
    double angle() const { return m_angle; }
    uint32_t highlightColor() const { return m_highlightColor; }
    double highlightAlpha() const { return m_highlightAlpha; }
    uint32_t shadowColor() const { return m_shadowColor; }
    double shadowAlpha() const { return m_shadowAlpha; }
    double blurX() const { return m_blurX; }
    double blurY() const { return m_blurY; }
    double strength() const { return m_strength; }
    int quality() const { return m_quality; }
    const std::string& type() const { return m_type; }
    bool knockout() const { return m_knockout; }

    void setDistance(double value);
    void setAngle(double degrees);
    void setHighlightColor(uint32_t rgb);
    void setHighlightAlpha(double value);
    void setShadowColor(uint32_t rgb);
    void setShadowAlpha(double value);
    void setBlurX(double value);
    void setBlurY(double value);
    void setStrength(double value);
    void setQuality(int value);
    void setType(const std::string& type);  // throws platform::Error for an unknown type
    void setKnockout(bool value) { m_knockout = value; }

    std::shared_ptr<BitmapFilter> clone() const override;
    void apply(PixelBuffer& buffer) const override;
    Margins margins() const override;
    bool equals(const BitmapFilter& other) const override;

private:
    double m_distance = 4;
    double m_angle = 45;
    uint32_t m_highlightColor = 0xFFFFFF;
    double m_highlightAlpha = 1;
    uint32_t m_shadowColor = 0;
    double m_shadowAlpha = 1;
    double m_blurX = 4;
    double m_blurY = 4;
    double m_strength = 1;
    int m_quality = 1;
    std::string m_type = INNER;
    bool m_knockout = false;
};

}  // namespace platform::display::filters
