#include "platform/display/filters/ColorMatrixFilter.h"

#include "platform/core/Error.h"
#include "platform/display/filters/FilterParameters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define COLOR_MATRIX_AVX2 1
#endif

namespace platform::display::filters {

namespace {

#ifdef COLOR_MATRIX_AVX2
__attribute__((target("avx2"))) __m128i toBytes(__m128 v)
{
    const __m128i rounded = _mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f)));
    const __m128i full = _mm_castps_si128(_mm_cmpge_ps(v, _mm_set1_ps(255.0f)));
    const __m128i positive = _mm_castps_si128(_mm_cmpgt_ps(v, _mm_setzero_ps()));
    const __m128i clamped = _mm_or_si128(_mm_andnot_si128(full, rounded), _mm_and_si128(full, _mm_set1_epi32(255)));
    return _mm_and_si128(clamped, positive);
}

// One matrix row for four pixels: the products and sums in double, in the scalar transform's order.
__attribute__((target("avx2"))) __m128 matrixRow(
    const __m256d* c, __m256d red, __m256d green, __m256d blue, __m256d alpha)
{
    __m256d sum = _mm256_add_pd(_mm256_mul_pd(c[0], red), _mm256_mul_pd(c[1], green));
    sum = _mm256_add_pd(sum, _mm256_mul_pd(c[2], blue));
    sum = _mm256_add_pd(sum, _mm256_mul_pd(c[3], alpha));
    sum = _mm256_add_pd(sum, c[4]);
    return _mm256_cvtpd_ps(sum);
}

// Four opaque pixels at a time, with the scalar transform's arithmetic step for step (the same double and
// float steps in the same order), so that every result is the same. Blocks with a translucent pixel go to
// `scalar`. Returns how many pixels were done.
template <class Scalar>
__attribute__((target("avx2"))) std::size_t transformOpaque(
    const ColorMatrixFilter::Matrix& m, uint32_t* pixels, std::size_t count, const Scalar& scalar)
{
    __m256d k[20];
    for (int i = 0; i < 20; ++i)
        k[i] = _mm256_set1_pd(m[static_cast<std::size_t>(i)]);
    const __m256d alpha = _mm256_set1_pd(255.0);
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128 top = _mm_set1_ps(255.0f);
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, opaque), opaque)) != 0xFFFF) {
            for (std::size_t j = i; j < i + 4; ++j)
                pixels[j] = scalar(pixels[j]);
            continue;
        }
        const __m256d red = _mm256_cvtepi32_pd(_mm_and_si128(_mm_srli_epi32(p, 16), byte));
        const __m256d green = _mm256_cvtepi32_pd(_mm_and_si128(_mm_srli_epi32(p, 8), byte));
        const __m256d blue = _mm256_cvtepi32_pd(_mm_and_si128(p, byte));
        const __m128i a = toBytes(matrixRow(k + 15, red, green, blue, alpha));
        const __m128 premultiply = _mm_div_ps(_mm_cvtepi32_ps(a), top);
        const __m128i r = toBytes(_mm_mul_ps(_mm_min_ps(matrixRow(k, red, green, blue, alpha), top), premultiply));
        const __m128i g = toBytes(_mm_mul_ps(_mm_min_ps(matrixRow(k + 5, red, green, blue, alpha), top), premultiply));
        const __m128i b = toBytes(_mm_mul_ps(_mm_min_ps(matrixRow(k + 10, red, green, blue, alpha), top), premultiply));
        __m128i out = _mm_or_si128(_mm_slli_epi32(a, 24), _mm_slli_epi32(r, 16));
        out = _mm_or_si128(out, _mm_or_si128(_mm_slli_epi32(g, 8), b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), out);
    }
    return i;
}
#endif

}  // namespace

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
    std::size_t done = 0;
#ifdef COLOR_MATRIX_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        done = transformOpaque(m_matrix, buffer.pixels.data(), buffer.pixels.size(),
            [this](uint32_t p) { return transform(p); });
#endif
    if (done == buffer.pixels.size())
        return;
    // Neighbouring pixels are often equal: remember the last one.
    uint32_t lastIn = buffer.pixels[done];
    uint32_t lastOut = transform(lastIn);
    for (std::size_t i = done; i < buffer.pixels.size(); ++i) {
        uint32_t& p = buffer.pixels[i];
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
