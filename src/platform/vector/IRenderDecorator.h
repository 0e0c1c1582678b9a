#pragma once

#include "platform/display/LineStyle.h"

namespace platform::vector {

// Changes how a geometry's stroke is drawn (a dash pattern, for one).
class IRenderDecorator {
public:
    virtual ~IRenderDecorator() = default;

    virtual void decorateStroke(display::LineStyle& line) const = 0;
};

}  // namespace platform::vector
