#pragma once

#include "platform/display/filters/BitmapFilter.h"
#include "platform/display/filters/ShadowCompositor.h"

#include <cstdint>

namespace platform::display::filters {

// What a glow and a drop shadow share: a blurred copy of the content's outline in one colour and opacity, its
// strength and quality, outside the edges or inside them, with the content kept or knocked out.
class ShadowFilterBase : public BitmapFilter {
public:
    uint32_t color() const { return m_shadow.color; }
    double alpha() const { return m_shadow.alpha; }
    double blurX() const { return m_shadow.blurX; }
    double blurY() const { return m_shadow.blurY; }
    double strength() const { return m_shadow.strength; }
    int quality() const { return m_shadow.quality; }
    bool inner() const { return m_shadow.inner; }
    bool knockout() const { return m_shadow.knockout; }

    void setColor(uint32_t rgb);
    void setAlpha(double value);
    void setBlurX(double value);
    void setBlurY(double value);
    void setStrength(double value);
    void setQuality(int value);
    void setInner(bool value) { m_shadow.inner = value; }
    void setKnockout(bool value) { m_shadow.knockout = value; }

    void apply(PixelBuffer& buffer) const override;
    Margins margins() const override;

protected:
    ShadowFilterBase(uint32_t color, double alpha, double blurX, double blurY, double strength, int quality,
        bool inner, bool knockout);

    // What the compositor draws: the shared settings, with what a kind adds (an offset, the object hidden).
    virtual ShadowCompositor::Settings settings() const { return m_shadow; }
    // The same kind of filter with the same shared settings.
    bool sameShadow(const BitmapFilter& other) const;

private:
    ShadowCompositor::Settings m_shadow;
};

}  // namespace platform::display::filters
