#pragma once

#include "riaFramework/filters/Filter.h"
#include "riaFramework/filters/IColorFilter.h"

#include <memory>

namespace platform::display::filters {
class ColorMatrixFilter;
}

namespace riaFramework::filters {

// A colour correction held in one colour-matrix display filter, the same object for the filter's whole
// life; each set value rebuilds its matrix at once. A value never set adjusts nothing.
class ColorCorrectionFilter : public Filter, public IColorFilter {
    PLATFORM_CLASS_NAME("riaFramework.filters::ColorCorrectionFilter", Filter)
public:
    ColorCorrectionFilter(double brightness = NaN, double contrast = NaN, double hue = NaN, double saturation = NaN);

    std::string id() const override;
    std::string description() const override;
    // Always 0.
    double position() const override { return 0; }

    double brightness() const override { return m_brightness; }
    void setBrightness(double value) override;
    double contrast() const override { return m_contrast; }
    void setContrast(double value) override;
    double saturation() const override { return m_saturation; }
    void setSaturation(double value) override;
    double hue() const override { return m_hue; }
    void setHue(double value) override;

    // A new colour filter with the same four values.
    std::shared_ptr<kernel::filters::IFilter> clone() override;

    const std::shared_ptr<platform::display::filters::ColorMatrixFilter>& colorMatrixFilter() const
    {
        return m_matrixFilter;
    }

protected:
    kernel::filters::DisplayFilters create() override;

private:
    void updateMatrix();

    double m_brightness;
    double m_contrast;
    double m_hue;
    double m_saturation;
    std::shared_ptr<platform::display::filters::ColorMatrixFilter> m_matrixFilter;
};

}  // namespace riaFramework::filters
