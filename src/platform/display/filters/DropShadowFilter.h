#pragma once

#include "platform/display/filters/ShadowFilterBase.h"

#include <cstdint>

namespace platform::display::filters {

// A blurred copy of the content's outline in one colour, offset by distance along angle (degrees,
// clockwise from the x axis with y down), drawn under the content, or inside its edges when inner.
class DropShadowFilter : public ShadowFilterBase {
    PLATFORM_CLASS_NAME("platform.display.filters::DropShadowFilter", BitmapFilter)
public:
    explicit DropShadowFilter(double distance = 4, double angle = 45, uint32_t color = 0x000000,
                              double alpha = 1, double blurX = 4, double blurY = 4, double strength = 1,
                              int quality = 1, bool inner = false, bool knockout = false,
                              bool hideObject = false);

    double distance() const { return m_distance; }
    double angle() const { return m_angle; }
    bool hideObject() const { return m_hideObject; }

    void setDistance(double value);
    void setAngle(double degrees);
    void setHideObject(bool value) { m_hideObject = value; }

    std::shared_ptr<BitmapFilter> clone() const override;
    bool equals(const BitmapFilter& other) const override;

protected:
    ShadowCompositor::Settings settings() const override;

private:
    double m_distance = 4;
    double m_angle = 45;
    bool m_hideObject = false;
};

}  // namespace platform::display::filters
