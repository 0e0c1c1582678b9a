#pragma once

#include <cstdint>

namespace platform::vector {

// One colour of a gradient at its place along the gradient, 0 at the start and 1 at the end.
struct GradientStop {
    uint32_t color = 0;  // 0xRRGGBB
    double ratio = 0;    // 0..1
    double alpha = 1;    // 0..1

    bool operator==(const GradientStop&) const = default;
};

}  // namespace platform::vector
