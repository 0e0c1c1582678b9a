#pragma once

#include "platform/vector/IFill.h"

#include <cstdint>

namespace platform::vector {

// One colour over the whole area.
class SolidFill : public IFill {
public:
    SolidFill() = default;
    explicit SolidFill(uint32_t color, double alpha = 1) : m_color(color), m_alpha(alpha) {}

    uint32_t color() const { return m_color; }  // 0xRRGGBB
    void setColor(uint32_t color) { m_color = color; }
    double alpha() const { return m_alpha; }  // 0..1
    void setAlpha(double alpha) { m_alpha = alpha; }

    void begin(display::Graphics& graphics, const display::geom::Rectangle& rect,
        const display::geom::Matrix& transform) const override;

private:
    uint32_t m_color = 0;
    double m_alpha = 1;
};

}  // namespace platform::vector
