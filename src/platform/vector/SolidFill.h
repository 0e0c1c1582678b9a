#pragma once

#include "platform/vector/IFill.h"

#include <cmath>
#include <cstdint>

namespace platform::vector {

// One colour over the whole area.
class SolidFill : public IFill {
public:
    SolidFill() = default;
    explicit SolidFill(uint32_t color, double alpha = 1) : m_color(color) { setAlpha(alpha); }

    uint32_t color() const { return m_color; }  // 0xRRGGBB
    void setColor(uint32_t color) { m_color = color; }
    // 0..1; not a number (no alpha given) reads 1.
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha) { m_alpha = std::isnan(alpha) ? 1 : alpha; }

    void begin(display::Graphics& graphics, const display::geom::Rectangle& rect,
        const display::geom::Matrix& transform) const override;

private:
    uint32_t m_color = 0;
    double m_alpha = 1;
};

}  // namespace platform::vector
