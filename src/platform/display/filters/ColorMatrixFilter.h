#pragma once

#include "platform/display/filters/BitmapFilter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform::display::filters {

// Transforms each pixel's unpremultiplied (R, G, B, A) by a 4x5 matrix given row by row:
// R' = m[0]R + m[1]G + m[2]B + m[3]A + m[4], and so on for G', B', A'; channels and offsets in 0..255.
class ColorMatrixFilter : public BitmapFilter {
    PLATFORM_CLASS_NAME("platform.display.filters::ColorMatrixFilter", BitmapFilter)
public:
    using Matrix = std::array<double, 20>;

    static const Matrix& identity();

    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Matrix& matrix);
    explicit ColorMatrixFilter(const std::vector<double>& matrix);  // throws platform::Error unless 20 numbers

    const Matrix& matrix() const { return m_matrix; }
    void setMatrix(const Matrix& matrix);
    void setMatrix(const std::vector<double>& matrix);  // throws platform::Error unless 20 numbers

    std::shared_ptr<BitmapFilter> clone() const override;
    void apply(PixelBuffer& buffer) const override;
    Margins margins() const override { return {}; }
    bool equals(const BitmapFilter& other) const override;

private:
    uint32_t transform(uint32_t pixel) const;

    Matrix m_matrix;
};

}  // namespace platform::display::filters
