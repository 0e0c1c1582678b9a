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
    __m256 far;  // how far from a whole number a sum may lie and still round as in double
    bool usable = false;

    __attribute__((target("avx2"))) explicit SinglePrecisionRows(const ColorMatrixFilter::Matrix& m)
    {
        double worst = 0;
        for (int c = 0; c < 3; ++c) {
            const double* k = &m[static_cast<std::size_t>(c) * 5];
            for (int j = 0; j < 3; ++j)
                coefficient[c][j] = _mm256_set1_ps(static_cast<float>(k[j]));
            offset[c] = _mm256_set1_ps(static_cast<float>(k[3] * 255.0 + k[4]));
            // The coefficients, the offset and each of the three multiply-adds are rounded once, each off by at
            // most 2^-24 of the largest magnitude it can meet; the double path itself rounds to float twice.
            // Six such errors are the most the two results can lie apart: eight, and twice that, are kept.
            const double magnitude =
                255.0 * (std::abs(k[0]) + std::abs(k[1]) + std::abs(k[2]) + std::abs(k[3])) + std::abs(k[4]);
            worst = std::max(worst, 8.0 * magnitude / 16777216.0 + 1.0 / 32768.0);
        }
        const double guard = std::max(2.0 * worst, 1.0 / 2048.0);
        far = _mm256_set1_ps(static_cast<float>(0.5 - guard));
        usable = guard < 1.0 / 32.0;
    }
};

// Channel `c` of eight pixels rounded to the nearest whole number; `near` marks those that lie too close to
// a rounding step.
__attribute__((target("avx2,fma"))) inline __m256i singleChannel(
    const SinglePrecisionRows& rows, int c, __m256 red, __m256 green, __m256 blue, __m256& near)
{
    __m256 sum = _mm256_fmadd_ps(rows.coefficient[c][0], red, rows.offset[c]);
    sum = _mm256_fmadd_ps(rows.coefficient[c][1], green, sum);
    sum = _mm256_fmadd_ps(rows.coefficient[c][2], blue, sum);
    const __m256i value = _mm256_cvtps_epi32(sum);
    const __m256 off = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_sub_ps(sum, _mm256_cvtepi32_ps(value)));
    near = _mm256_or_ps(near, _mm256_cmp_ps(off, rows.far, _CMP_GT_OQ));
    return value;
}

// Eight pixels through the single-precision rows, written back whatever they are; false when one is
// translucent or a result lies too close to a rounding step, and the block must be done again from what it
// held. Away from the steps, rounding to the nearest (ties never occur there) gives the byte, and packing
// with saturation clamps it to 0..255.
__attribute__((target("avx2,fma"))) inline bool transformSingle(
    const SinglePrecisionRows& rows, __m256i p, uint32_t* pixels)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const int translucent = ~_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(p, opaque), opaque));
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256 red = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 16), byte));
    const __m256 green = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 8), byte));
    const __m256 blue = _mm256_cvtepi32_ps(_mm256_and_si256(p, byte));
    __m256 near = _mm256_setzero_ps();
    const __m256i r = singleChannel(rows, 0, red, green, blue, near);
    const __m256i g = singleChannel(rows, 1, red, green, blue, near);
    const __m256i b = singleChannel(rows, 2, red, green, blue, near);
    // Per 128-bit lane: blue and green, red and 255 as 16-bit words, then the bytes of four pixels channel by
    // channel, put in pixel order.
    const __m256i runs = _mm256_packus_epi16(_mm256_packs_epi32(b, g), _mm256_packs_epi32(r, byte));
    const __m256i interleave = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15,  //
        0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), _mm256_shuffle_epi8(runs, interleave));
    return (translucent | _mm256_movemask_ps(near)) == 0;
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

// `count` pixels, a multiple of four, four at a time in double; blocks with a translucent pixel go to `scalar`.
// Kept out of line so that the double steps are never fused into multiply-adds where single precision uses them.
template <class Scalar>
__attribute__((target("avx2"), noinline)) void transformExact(
    const DoublePrecisionRows& exact, uint32_t* pixels, std::size_t count, const Scalar& scalar)
{
    for (std::size_t i = 0; i < count; i += 4)
        if (!exact(pixels + i))
            for (std::size_t k = i; k < i + 4; ++k)
                pixels[k] = scalar(pixels[k]);
}

// Whole blocks of eight in single precision, each done in double where single precision may differ. Returns
// how many pixels were done. What each block held is kept, and the blocks to do again are marked, a stretch
// at a time, without a branch in the loop.
template <class Scalar>
__attribute__((target("avx2,fma"))) std::size_t transformSingleBlocks(const SinglePrecisionRows& single,
    const DoublePrecisionRows& exact, uint32_t* pixels, std::size_t count, const Scalar& scalar)
{
    constexpr std::size_t STRETCH = 256;  // blocks
    const SinglePrecisionRows rows = single;  // kept in registers, apart from the pixels
    alignas(32) uint32_t held[STRETCH * 8];
    bool missed[STRETCH];
    const std::size_t whole = count / 8 * 8;
    uint32_t flatIn = 0, flatOut = scalar(0);
    std::size_t i = 0;
    while (i < whole) {
        const std::size_t start = i;
        const std::size_t end = std::min(whole, i + STRETCH * 8);
        for (std::size_t k = 0; i < end; i += 8, ++k) {
            const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
            _mm256_store_si256(reinterpret_cast<__m256i*>(held + k * 8), p);
            missed[k] = !transformSingle(rows, p, pixels + i);
        }
        for (std::size_t k = 0; start + k * 8 < end; ++k) {
            if (!missed[k])
                continue;
            const uint32_t* block = held + k * 8;
            uint32_t* out = pixels + start + k * 8;
            // A run of one colour (a flat area near a rounding step) takes the last such block's result.
            const bool flat = std::all_of(block + 1, block + 8, [&](uint32_t p) { return p == block[0]; });
            if (flat && block[0] == flatIn) {
                std::fill(out, out + 8, flatOut);
                continue;
            }
            std::copy(block, block + 8, out);
            transformExact(exact, out, 8, scalar);
            if (flat) {
                flatIn = block[0];
                flatOut = out[0];
            }
        }
    }
    return i;
}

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
    if (exact.unitPremultiply && single.usable)
        i = transformSingleBlocks(single, exact, pixels, count, scalar);
    const std::size_t blocks = (count - i) / 4 * 4;
    transformExact(exact, pixels + i, blocks, scalar);
    return i + blocks;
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
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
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
