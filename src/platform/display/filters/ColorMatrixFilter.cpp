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

// One matrix row of opaque pixels, four at a time: the scalar transform's products and sums in double, in its
// order. A term whose coefficient is 0 adds a zero, which changes no sum that can reach a byte, so it is left out;
// the alpha term of an opaque pixel is the same product for every pixel.
struct MatrixRow {
    __m256d red, green, blue, alphaTerm, offset;
    bool useRed, useGreen, useBlue, useAlpha, useOffset;

    __attribute__((target("avx2"))) explicit MatrixRow(const double* k)
        : red(_mm256_set1_pd(k[0])), green(_mm256_set1_pd(k[1])), blue(_mm256_set1_pd(k[2])),
          alphaTerm(_mm256_set1_pd(k[3] * 255.0)), offset(_mm256_set1_pd(k[4])), useRed(k[0] != 0),
          useGreen(k[1] != 0), useBlue(k[2] != 0), useAlpha(k[3] != 0), useOffset(k[4] != 0)
    {
    }
    bool constant() const { return !useRed && !useGreen && !useBlue; }

    __attribute__((target("avx2"))) __m128 operator()(__m256d r, __m256d g, __m256d b) const
    {
        __m256d sum = _mm256_setzero_pd();
        if (useRed)
            sum = _mm256_mul_pd(red, r);
        if (useGreen)
            sum = _mm256_add_pd(sum, _mm256_mul_pd(green, g));
        if (useBlue)
            sum = _mm256_add_pd(sum, _mm256_mul_pd(blue, b));
        if (useAlpha)
            sum = _mm256_add_pd(sum, alphaTerm);
        if (useOffset)
            sum = _mm256_add_pd(sum, offset);
        return _mm256_cvtpd_ps(sum);
    }
};

// The colour rows in single precision, eight pixels at a time, for opaque pixels whose alpha stays 255. A
// result differs from the double path's only when it lies within `guard` of a rounding step (n + 0.5); such
// blocks are done again in double.
struct SinglePrecisionRows {
    __m256 coefficient[3][3];
    __m256 offset[3];
    float guard = 1;
    bool usable = false;

    __attribute__((target("avx2"))) explicit SinglePrecisionRows(const ColorMatrixFilter::Matrix& m)
    {
        double worst = 0;
        for (int c = 0; c < 3; ++c) {
            const double* k = &m[static_cast<std::size_t>(c) * 5];
            for (int j = 0; j < 3; ++j)
                coefficient[c][j] = _mm256_set1_ps(static_cast<float>(k[j]));
            offset[c] = _mm256_set1_ps(static_cast<float>(k[3] * 255.0 + k[4]));
            // Each single-precision step is off by at most half a unit in the last place of the largest
            // magnitude it can meet; the double path itself rounds to float twice.
            const double magnitude =
                255.0 * (std::abs(k[0]) + std::abs(k[1]) + std::abs(k[2]) + std::abs(k[3])) + std::abs(k[4]);
            worst = std::max(worst, 8.0 * magnitude / 16777216.0 + 1.0 / 32768.0);
        }
        guard = static_cast<float>(std::max(4.0 * worst, 1.0 / 1024.0));
        usable = guard < 1.0 / 32.0;
    }
};

// Eight pixels through the single-precision rows; false, changing nothing, when one is translucent or a
// result lies too close to a rounding step.
__attribute__((target("avx2"))) bool transformSingle(const SinglePrecisionRows& rows, uint32_t* pixels)
{
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(p, opaque), opaque)) != -1)
        return false;
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256 colour[3] = {_mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 16), byte)),
        _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 8), byte)),
        _mm256_cvtepi32_ps(_mm256_and_si256(p, byte))};
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 low = _mm256_set1_ps(rows.guard);
    const __m256 high = _mm256_set1_ps(1.0f - rows.guard);
    __m256 near = _mm256_setzero_ps();
    __m256i out = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int c = 0; c < 3; ++c) {
        __m256 sum = _mm256_mul_ps(rows.coefficient[c][0], colour[0]);
        sum = _mm256_add_ps(sum, _mm256_mul_ps(rows.coefficient[c][1], colour[1]));
        sum = _mm256_add_ps(sum, _mm256_mul_ps(rows.coefficient[c][2], colour[2]));
        sum = _mm256_add_ps(sum, rows.offset[c]);
        const __m256 shifted = _mm256_add_ps(sum, half);
        const __m256 whole = _mm256_floor_ps(shifted);
        const __m256 fraction = _mm256_sub_ps(shifted, whole);
        near = _mm256_or_ps(near, _mm256_or_ps(_mm256_cmp_ps(fraction, low, _CMP_LT_OQ), _mm256_cmp_ps(fraction, high, _CMP_GT_OQ)));
        __m256i value = _mm256_cvttps_epi32(whole);
        value = _mm256_min_epi32(_mm256_max_epi32(value, _mm256_setzero_si256()), byte);
        out = _mm256_or_si256(out, _mm256_slli_epi32(value, 16 - 8 * c));
    }
    if (_mm256_movemask_ps(near) != 0)
        return false;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), out);
    return true;
}

// Four opaque pixels at a time, with the scalar transform's arithmetic step for step (the same double and
// float steps in the same order), so that every result is the same.
struct DoublePrecisionRows {
    MatrixRow rows[4];
    bool constantAlpha;
    __m128i fixedAlpha;
    __m128 fixedPremultiply;
    bool unitPremultiply;

    __attribute__((target("avx2"))) explicit DoublePrecisionRows(const ColorMatrixFilter::Matrix& m)
        : rows{MatrixRow(&m[0]), MatrixRow(&m[5]), MatrixRow(&m[10]), MatrixRow(&m[15])}
    {
        // An alpha row that reads no colour gives every opaque pixel the same alpha.
        constantAlpha = rows[3].constant();
        const __m256d zero = _mm256_setzero_pd();
        fixedAlpha = toBytes(rows[3](zero, zero, zero));
        fixedPremultiply = _mm_div_ps(_mm_cvtepi32_ps(fixedAlpha), _mm_set1_ps(255.0f));
        // Multiplying by exactly 1 changes nothing.
        unitPremultiply = constantAlpha && _mm_cvtsi128_si32(fixedAlpha) == 255;
    }

    // Four pixels; false, changing nothing, when one of them is translucent.
    __attribute__((target("avx2"))) bool operator()(uint32_t* block) const
    {
        const __m128i byte = _mm_set1_epi32(0xFF);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128 top = _mm_set1_ps(255.0f);
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, opaque), opaque)) != 0xFFFF)
            return false;
        const __m256d red = _mm256_cvtepi32_pd(_mm_and_si128(_mm_srli_epi32(p, 16), byte));
        const __m256d green = _mm256_cvtepi32_pd(_mm_and_si128(_mm_srli_epi32(p, 8), byte));
        const __m256d blue = _mm256_cvtepi32_pd(_mm_and_si128(p, byte));
        const __m128i a = constantAlpha ? fixedAlpha : toBytes(rows[3](red, green, blue));
        const __m128 premultiply = constantAlpha ? fixedPremultiply : _mm_div_ps(_mm_cvtepi32_ps(a), top);
        __m128i channels[3];
        for (int c = 0; c < 3; ++c) {
            __m128 value = _mm_min_ps(rows[c](red, green, blue), top);
            if (!unitPremultiply)
                value = _mm_mul_ps(value, premultiply);
            channels[c] = toBytes(value);
        }
        __m128i out = _mm_or_si128(_mm_slli_epi32(a, 24), _mm_slli_epi32(channels[0], 16));
        out = _mm_or_si128(out, _mm_or_si128(_mm_slli_epi32(channels[1], 8), channels[2]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(block), out);
        return true;
    }
};

// Opaque pixels in blocks: eight at a time in single precision where that gives the double path's results,
// else four at a time in double. Blocks with a translucent pixel go to `scalar`. Returns how many pixels were
// done.
template <class Scalar>
__attribute__((target("avx2"))) std::size_t transformOpaque(
    const ColorMatrixFilter::Matrix& m, uint32_t* pixels, std::size_t count, const Scalar& scalar)
{
    const DoublePrecisionRows exact(m);
    const SinglePrecisionRows single(m);
    std::size_t i = 0;
    if (exact.unitPremultiply && single.usable) {
        for (; i + 8 <= count; i += 8) {
            if (transformSingle(single, pixels + i))
                continue;
            for (std::size_t j = i; j < i + 8; j += 4)
                if (!exact(pixels + j))
                    for (std::size_t k = j; k < j + 4; ++k)
                        pixels[k] = scalar(pixels[k]);
        }
    }
    for (; i + 4 <= count; i += 4)
        if (!exact(pixels + i))
            for (std::size_t k = i; k < i + 4; ++k)
                pixels[k] = scalar(pixels[k]);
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
    // Neighbouring pixels are often equal: remember the last one.
    uint32_t lastIn = buffer.pixels[0];
    uint32_t lastOut = transform(lastIn);
    auto remembered = [&](uint32_t p) {
        if (p != lastIn) {
            lastIn = p;
            lastOut = transform(p);
        }
        return lastOut;
    };
    std::size_t done = 0;
#ifdef COLOR_MATRIX_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        done = transformOpaque(m_matrix, buffer.pixels.data(), buffer.pixels.size(), remembered);
#endif
    for (std::size_t i = done; i < buffer.pixels.size(); ++i)
        buffer.pixels[i] = remembered(buffer.pixels[i]);
}

bool ColorMatrixFilter::equals(const BitmapFilter& other) const
{
    return typeid(other) == typeid(*this) && static_cast<const ColorMatrixFilter&>(other).m_matrix == m_matrix;
}

}  // namespace platform::display::filters
