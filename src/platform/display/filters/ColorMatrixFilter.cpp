#include "platform/display/filters/ColorMatrixFilter.h"

#include "platform/core/Error.h"
#include "platform/display/filters/FilterParameters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

namespace platform::display::filters {

const ColorMatrixFilter::Matrix& ColorMatrixFilter::identity()
{
    static const Matrix matrix{1, 0, 0, 0, 0,  //
                               0, 1, 0, 0, 0,  //
                               0, 0, 1, 0, 0,  //
                               0, 0, 0, 1, 0};
    return matrix;
}

ColorMatrixFilter::ColorMatrixFilter() : m_matrix(identity()) {}

ColorMatrixFilter::ColorMatrixFilter(const Matrix& matrix)
{
    setMatrix(matrix);
}

ColorMatrixFilter::ColorMatrixFilter(const std::vector<double>& matrix)
{
    setMatrix(matrix);
}

void ColorMatrixFilter::setMatrix(const Matrix& matrix)
{
    for (size_t i = 0; i < matrix.size(); ++i)
        m_matrix[i] = FilterParameters::finite(matrix[i]);
}

void ColorMatrixFilter::setMatrix(const std::vector<double>& matrix)
{
    if (matrix.size() != 20)
        throw platform::Error("A colour matrix has 20 numbers, not " + std::to_string(matrix.size()));
    Matrix copy;
    std::copy(matrix.begin(), matrix.end(), copy.begin());
    setMatrix(copy);
}

std::shared_ptr<BitmapFilter> ColorMatrixFilter::clone() const
{
    return std::make_shared<ColorMatrixFilter>(*this);
}

uint32_t ColorMatrixFilter::transform(uint32_t p) const
{
    const Matrix& m = m_matrix;
    const float a = static_cast<float>(PixelBuffer::alphaOf(p));
    float r = 0, g = 0, b = 0;
    if (a > 0) {
        const float unpremultiply = 255.0f / a;
        r = std::min(255.0f, static_cast<float>(PixelBuffer::redOf(p)) * unpremultiply);
        g = std::min(255.0f, static_cast<float>(PixelBuffer::greenOf(p)) * unpremultiply);
        b = std::min(255.0f, static_cast<float>(PixelBuffer::blueOf(p)) * unpremultiply);
    }
    float out[4];
    for (int row = 0; row < 4; ++row) {
        const double* k = &m[static_cast<size_t>(row) * 5];
        out[row] = static_cast<float>(k[0] * r + k[1] * g + k[2] * b + k[3] * a + k[4]);
    }
    const uint32_t na = FilterParameters::toByte(out[3]);
    const float premultiply = static_cast<float>(na) / 255.0f;
    return PixelBuffer::pack(na, FilterParameters::toByte(std::min(out[0], 255.0f) * premultiply),
                             FilterParameters::toByte(std::min(out[1], 255.0f) * premultiply),
                             FilterParameters::toByte(std::min(out[2], 255.0f) * premultiply));
}

void ColorMatrixFilter::apply(PixelBuffer& buffer) const
{
    if (m_matrix == identity() || buffer.pixels.empty())
        return;
    // Neighbouring pixels are often equal: remember the last one.
    uint32_t lastIn = buffer.pixels[0];
    uint32_t lastOut = transform(lastIn);
    for (uint32_t& p : buffer.pixels) {
        if (p != lastIn) {
            lastIn = p;
            lastOut = transform(p);
        }
        p = lastOut;
    }
}

bool ColorMatrixFilter::equals(const BitmapFilter& other) const
{
    return typeid(other) == typeid(*this) && static_cast<const ColorMatrixFilter&>(other).m_matrix == m_matrix;
}

}  // namespace platform::display::filters
