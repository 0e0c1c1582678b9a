#pragma once

namespace foundation::utils {

// The host of a floating rich-text editor: the display scale that hover-tip offsets are multiplied by.
class IHoverTipScale {
public:
    virtual ~IHoverTipScale() = default;

    virtual double getScale() const = 0;
};

}  // namespace foundation::utils
