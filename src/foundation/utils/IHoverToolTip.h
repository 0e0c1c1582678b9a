#pragma once

#include <string>

namespace foundation::utils {

// The skin of a hover tip, which announces "computeTooltipHeight" once its content is measured.
class IHoverToolTip {
public:
    static inline const std::string COMPUTE_TOOLTIP_HEIGHT = "computeTooltipHeight";

    virtual ~IHoverToolTip() = default;

    virtual double computedHeight() const = 0;
};

}  // namespace foundation::utils
