#pragma once

// Runs of premultiplied pixels filled and blended source-over, four at a time where SSE2 is there, and hard-lit.
// Every channel product is rounded as c * a / 255 to the nearest (x + (x >> 8) + 0x80) >> 8, the same in both
// forms.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define PIXEL_RUNS_AVX2 1
#endif

namespace platform::display::PixelRuns {

// Each channel of a premultiplied pixel times a / 255.
inline uint32_t byteMul(uint32_t x, uint32_t a)
{
    uint32_t t = (x & 0xFF00FF) * a;
    t = ((t + ((t >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
    x = ((x >> 8) & 0xFF00FF) * a;
    x = (x + ((x >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
    return x | t;
}

#if defined(__SSE2__)
// byteMul of each 16-bit lane (one channel each) by the lanes of `a`.
inline __m128i mulLanes(__m128i x, __m128i a)
{
    const __m128i half = _mm_set1_epi16(0x80);
    x = _mm_mullo_epi16(x, a);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), half), 8);
}

// byteMul of four pixels by the same factor.
inline __m128i mulPixels(__m128i p, __m128i a)
{
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(mulLanes(_mm_unpacklo_epi8(p, zero), a), mulLanes(_mm_unpackhi_epi8(p, zero), a));
}

// Four pixels each scaled by 255 minus its own alpha.
inline __m128i mulByInverseAlpha(__m128i d, __m128i s)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    // The alpha lane (3 of each pixel's four) over all four lanes of its pixel.
    lo = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF));
    hi = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF));
    return _mm_packus_epi16(
        mulLanes(_mm_unpacklo_epi8(d, zero), lo), mulLanes(_mm_unpackhi_epi8(d, zero), hi));
}
#endif

inline void fill(uint32_t* out, std::size_t count, uint32_t value)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 8 <= count; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), v);
    }
#endif
    for (; i < count; ++i)
        out[i] = value;
}

// out = src + out * (255 - alpha of src) / 255, for one source pixel over the whole run.
inline void blendSolid(uint32_t* out, std::size_t count, uint32_t src)
{
    const uint32_t inverse = 255 - (src >> 24);
    std::size_t i = 0;
#if defined(__SSE2__)
    if (count < 4) {
        // Too short for the four-pixel steps.
        for (; i < count; ++i)
            out[i] = src + byteMul(out[i], inverse);
        return;
    }
    const __m128i s = _mm_set1_epi32(static_cast<int>(src));
    const __m128i a = _mm_set1_epi16(static_cast<short>(inverse));
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi32(s, mulPixels(d, a)));
    }
#endif
    for (; i < count; ++i)
        out[i] = src + byteMul(out[i], inverse);
}

#if defined(PIXEL_RUNS_AVX2)
// blendPixels at full coverage, eight pixels at a time; returns how many it did. Each pixel's channels are
// scaled as byteMul does: red and blue in the low bytes of its two 16-bit lanes, alpha and green in the high.
__attribute__((target("avx2"))) inline std::size_t blendOpaqueCoverageAvx2(
    uint32_t* out, const uint32_t* from, std::size_t count)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i ones = _mm256_set1_epi32(-1);
    const __m256i lowBytes = _mm256_set1_epi16(0xFF);
    const __m256i highBytes = _mm256_set1_epi16(static_cast<short>(0xFF00));
    const __m256i half = _mm256_set1_epi16(0x80);
    // Each pixel's alpha byte in both of its 16-bit lanes.
    const __m256i alphas = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1,  //
        3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alpha), alpha)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), s);
            continue;
        }
        if (_mm256_testz_si256(s, s))
            continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        const __m256i inverse = _mm256_shuffle_epi8(_mm256_xor_si256(s, ones), alphas);
        __m256i redBlue = _mm256_mullo_epi16(_mm256_and_si256(d, lowBytes), inverse);
        __m256i alphaGreen = _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), inverse);
        redBlue = _mm256_add_epi16(_mm256_add_epi16(redBlue, _mm256_srli_epi16(redBlue, 8)), half);
        alphaGreen = _mm256_add_epi16(_mm256_add_epi16(alphaGreen, _mm256_srli_epi16(alphaGreen, 8)), half);
        const __m256i kept = _mm256_or_si256(_mm256_srli_epi16(redBlue, 8), _mm256_and_si256(alphaGreen, highBytes));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_add_epi32(s, kept));
    }
    return i;
}
#endif

// out = s + out * (255 - alpha of s) / 255 with s = from * coverage / 255, pixel by pixel.
inline void blendPixels(uint32_t* out, const uint32_t* from, std::size_t count, uint32_t coverage)
{
    std::size_t i = 0;
#if defined(PIXEL_RUNS_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (coverage == 255 && avx2)
        i = blendOpaqueCoverageAvx2(out, from, count);
#endif
#if defined(__SSE2__)
    const __m128i c = _mm_set1_epi16(static_cast<short>(coverage));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        if (coverage == 255) {
            // Four opaque pixels replace what is there; four empty ones leave it.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) == 0xFFFF)
                continue;
        } else {
            s = mulPixels(s, c);
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi32(s, mulByInverseAlpha(d, s)));
    }
#endif
    if (coverage == 255) {
        // The opaque pixels of the tail replace what is there; the empty ones leave it.
        for (; i < count; ++i) {
            const uint32_t s = from[i];
            if (s >= 0xFF000000)
                out[i] = s;
            else if (s != 0)
                out[i] = s + byteMul(out[i], 255 - (s >> 24));
        }
        return;
    }
    for (; i < count; ++i) {
        const uint32_t s = byteMul(from[i], coverage);
        out[i] = s + byteMul(out[i], 255 - (s >> 24));
    }
}

// One pixel of `from` hard-lit onto `to`, each channel rounded as Qt's raster painter rounds it, then mixed
// with what was there by `constAlpha` / 255: Qt's pixels whatever the bytes, premultiplied or not.
inline uint32_t hardLightPixel(uint32_t to, uint32_t from, uint32_t constAlpha)
{
    const int sa = static_cast<int>(from >> 24), da = static_cast<int>(to >> 24);
    auto channel = [&](int shift) {
        const int s = static_cast<int>((from >> shift) & 0xFF), d = static_cast<int>((to >> shift) & 0xFF);
        const int rest = s * (255 - da) + d * (255 - sa);
        const int x = 2 * s < sa ? 2 * s * d + rest : sa * da - 2 * (da - d) * (sa - s) + rest;
        return static_cast<uint32_t>((x + (x >> 8) + 0x80) >> 8) & 0xFF;
    };
    const int inverse = (255 - sa) * (255 - da);
    const uint32_t alpha = static_cast<uint32_t>(255 - ((inverse + (inverse >> 8) + 0x80) >> 8)) & 0xFF;
    const uint32_t lit = alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    if (constAlpha >= 255)
        return lit;
    // Both channel pairs at once, as byteMul does.
    auto mix = [constAlpha](uint32_t a, uint32_t b) {
        uint32_t t = a * constAlpha + b * (255 - constAlpha);
        return ((t + ((t >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
    };
    return mix(lit & 0xFF00FF, to & 0xFF00FF) | mix((lit >> 8) & 0xFF00FF, (to >> 8) & 0xFF00FF) << 8;
}

#if defined(PIXEL_RUNS_AVX2)
// x / 255 rounded as byteMul rounds it, in each 16-bit lane.
__attribute__((target("avx2"))) inline __m256i div255Lanes(__m256i x)
{
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), _mm256_set1_epi16(0x80)), 8);
}

// hardLightPixel for pixels two to a 128-bit lane, a channel to a 16-bit lane, while their bytes are
// premultiplied (no channel above its alpha): then every sum the formula makes lies within 0..65025 and works
// out alike in lanes that wrap. False, and `lit` left as it was, when they are not.
__attribute__((target("avx2"))) inline bool hardLightLanes(
    __m256i s, __m256i d, uint32_t constAlpha, __m256i& lit)
{
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i da = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(d, 0xFF), 0xFF);
    const __m256i over = _mm256_or_si256(_mm256_cmpgt_epi16(s, sa), _mm256_cmpgt_epi16(d, da));
    if (!_mm256_testz_si256(over, over))
        return false;
    const __m256i isa = _mm256_sub_epi16(full, sa), ida = _mm256_sub_epi16(full, da);
    const __m256i rest = _mm256_add_epi16(_mm256_mullo_epi16(s, ida), _mm256_mullo_epi16(d, isa));
    const __m256i dark = _mm256_add_epi16(_mm256_slli_epi16(_mm256_mullo_epi16(s, d), 1), rest);
    const __m256i spread = _mm256_mullo_epi16(_mm256_sub_epi16(da, d), _mm256_sub_epi16(sa, s));
    const __m256i light =
        _mm256_add_epi16(_mm256_sub_epi16(_mm256_mullo_epi16(sa, da), _mm256_slli_epi16(spread, 1)), rest);
    const __m256i darkens = _mm256_cmpgt_epi16(sa, _mm256_add_epi16(s, s));
    const __m256i channels = div255Lanes(_mm256_blendv_epi8(light, dark, darkens));
    const __m256i alpha = _mm256_sub_epi16(full, div255Lanes(_mm256_mullo_epi16(isa, ida)));
    const __m256i alphaLanes = _mm256_set1_epi64x(static_cast<long long>(0xFFFF000000000000ull));
    lit = _mm256_blendv_epi8(channels, alpha, alphaLanes);
    if (constAlpha < 255) {
        const __m256i ca = _mm256_set1_epi16(static_cast<short>(constAlpha));
        const __m256i ica = _mm256_set1_epi16(static_cast<short>(255 - constAlpha));
        lit = div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(lit, ca), _mm256_mullo_epi16(d, ica)));
    }
    return true;
}

// hardLight eight pixels at a time; returns how many it did.
__attribute__((target("avx2"))) inline std::size_t hardLightAvx2(
    uint32_t* out, const uint32_t* from, std::size_t count, uint32_t constAlpha)
{
    const __m256i zero = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        __m256i low, high;
        if (hardLightLanes(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), constAlpha, low)
            && hardLightLanes(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), constAlpha, high)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(low, high));
            continue;
        }
        for (std::size_t k = i; k < i + 8; ++k)
            out[k] = hardLightPixel(out[k], from[k], constAlpha);
    }
    return i;
}
#endif

// The constant alpha Qt's raster painter composites a picture with at `opacity` (255 at full opacity).
inline uint32_t painterAlpha(double opacity)
{
    const double clamped = opacity < 0 ? 0 : opacity > 1 ? 1 : opacity;
    return (255u * static_cast<uint32_t>(clamped * 256)) >> 8;
}

// out = from hard-lit onto out, mixed by constAlpha / 255 (255: the result alone).
inline void hardLight(uint32_t* out, const uint32_t* from, std::size_t count, uint32_t constAlpha)
{
    std::size_t i = 0;
#if defined(PIXEL_RUNS_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        i = hardLightAvx2(out, from, count, constAlpha);
#endif
    for (; i < count; ++i)
        out[i] = hardLightPixel(out[i], from[i], constAlpha);
}

#if defined(PIXEL_RUNS_AVX2)
// The lanes of opaque pixels `d` (a channel to a 16-bit lane) lit to c + k * d, then mixed with d by constAlpha.
__attribute__((target("avx2"))) inline __m256i hardLightColorLanes(
    __m256i d, __m256i c, __m256i k, __m256i ca, __m256i ica, uint32_t constAlpha)
{
    const __m256i lit = div255Lanes(_mm256_add_epi16(c, _mm256_mullo_epi16(k, d)));
    if (constAlpha >= 255)
        return lit;
    return div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(lit, ca), _mm256_mullo_epi16(d, ica)));
}

// hardLight of one premultiplied colour onto opaque pixels, eight at a time, while they are opaque. Over an
// opaque pixel each channel of the lit colour is c + k * d for the destination's byte d, with c and k taken
// from the colour (the alpha lane: 255 * 255 and 0), and every sum stays within 0..65025. Returns how many it
// did.
__attribute__((target("avx2"))) inline std::size_t hardLightColorAvx2(
    uint32_t* out, uint32_t color, std::size_t count, uint32_t constAlpha)
{
    const int sa = static_cast<int>(color >> 24);
    int16_t base[4], slope[4];
    for (int lane = 0; lane < 3; ++lane) {
        const int s = static_cast<int>((color >> (8 * lane)) & 0xFF);
        const bool darkens = 2 * s < sa;
        base[lane] = static_cast<int16_t>(darkens ? 0 : 255 * sa - 510 * (sa - s));
        slope[lane] = static_cast<int16_t>(darkens ? 2 * s + 255 - sa : 255 + sa - 2 * s);
    }
    base[3] = static_cast<int16_t>(static_cast<uint16_t>(65025));
    slope[3] = 0;
    const __m256i c = _mm256_setr_epi16(base[0], base[1], base[2], base[3], base[0], base[1], base[2], base[3],
        base[0], base[1], base[2], base[3], base[0], base[1], base[2], base[3]);
    const __m256i k = _mm256_setr_epi16(slope[0], slope[1], slope[2], slope[3], slope[0], slope[1], slope[2],
        slope[3], slope[0], slope[1], slope[2], slope[3], slope[0], slope[1], slope[2], slope[3]);
    const __m256i ca = _mm256_set1_epi16(static_cast<short>(constAlpha));
    const __m256i ica = _mm256_set1_epi16(static_cast<short>(255 - constAlpha));
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        if (!_mm256_testc_si256(d, alpha))
            break;
        const __m256i low = hardLightColorLanes(_mm256_unpacklo_epi8(d, zero), c, k, ca, ica, constAlpha);
        const __m256i high = hardLightColorLanes(_mm256_unpackhi_epi8(d, zero), c, k, ca, ica, constAlpha);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(low, high));
    }
    return i;
}
#endif

// out = one colour hard-lit onto out, as hardLight with a run of that colour.
inline void hardLightColor(uint32_t* out, uint32_t color, std::size_t count, uint32_t constAlpha)
{
    constexpr std::size_t RUN = 64;
    uint32_t from[RUN];
    std::fill_n(from, RUN, color);
    const uint32_t a = color >> 24;
    const bool premultiplied = ((color >> 16) & 0xFF) <= a && ((color >> 8) & 0xFF) <= a && (color & 0xFF) <= a;
    for (std::size_t i = 0; i < count;) {
#if defined(PIXEL_RUNS_AVX2)
        static const bool avx2 = __builtin_cpu_supports("avx2");
        if (avx2 && premultiplied && (i += hardLightColorAvx2(out + i, color, count - i, constAlpha)) >= count)
            break;
#endif
        // A run that holds pixels that are not opaque, and the run's end.
        const std::size_t n = std::min(RUN, count - i);
        hardLight(out + i, from, n, constAlpha);
        i += n;
    }
}

// Sets every pixel's alpha to 255; writes only the pixels that were not opaque.
inline void makeOpaque(uint32_t* pixels, std::size_t count)
{
    constexpr std::size_t BLOCK = 16;
    std::size_t i = 0;
    for (; i + BLOCK <= count; i += BLOCK) {
        uint32_t all = 0xFFFFFFFF;
        for (std::size_t k = 0; k < BLOCK; ++k)
            all &= pixels[i + k];
        if (all >= 0xFF000000)
            continue;
        for (std::size_t k = 0; k < BLOCK; ++k)
            if (pixels[i + k] < 0xFF000000)
                pixels[i + k] |= 0xFF000000;
    }
    for (; i < count; ++i)
        if (pixels[i] < 0xFF000000)
            pixels[i] |= 0xFF000000;
}

}  // namespace platform::display::PixelRuns
