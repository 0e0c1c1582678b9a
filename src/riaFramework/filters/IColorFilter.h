#pragma once

#include "kernel/filters/IFilter.h"

namespace riaFramework::filters {

// A colour correction by brightness, contrast, saturation and hue.
class IColorFilter : public virtual kernel::filters::IFilter {
public:
    virtual double brightness() const = 0;
    virtual void setBrightness(double value) = 0;
    virtual double contrast() const = 0;
    virtual void setContrast(double value) = 0;
    virtual double saturation() const = 0;
    virtual void setSaturation(double value) = 0;
    virtual double hue() const = 0;
    virtual void setHue(double value) = 0;
};

}  // namespace riaFramework::filters
