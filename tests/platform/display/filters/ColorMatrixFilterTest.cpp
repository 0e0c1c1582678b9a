#include "platform/core/Error.h"
#include "platform/display/PixelMath.h"
#include "platform/display/filters/ColorMatrixFilter.h"

#include <gtest/gtest.h>

using platform::display::filters::ColorMatrixFilter;
using platform::display::filters::PixelBuffer;

namespace {

const ColorMatrixFilter::Matrix SILHOUETTE{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
const ColorMatrixFilter::Matrix BLACK_AND_WHITE{0.3, 0.59, 0.11, 0, -10,  //
                                                0.3, 0.59, 0.11, 0, -10,  //
                                                0.3, 0.59, 0.11, 0, -10,  //
                                                0,   0,    0,    0.4, 0};

uint32_t filtered(const ColorMatrixFilter& filter, uint32_t pixel)
{
    PixelBuffer buffer(1, 1, pixel);
    filter.apply(buffer);
    return buffer.pixels[0];
}

}  // namespace

TEST(ColorMatrixFilter, ExactPixels)
{
    struct Case {
        const char* what;
        ColorMatrixFilter::Matrix matrix;
        uint32_t in;
        uint32_t out;
    };
    const Case cases[] = {
        {"identity, opaque", ColorMatrixFilter::identity(), 0xFF804020, 0xFF804020},
        {"identity, half transparent", ColorMatrixFilter::identity(), 0x80402010, 0x80402010},
        {"identity, faint", ColorMatrixFilter::identity(), 0x03010203, 0x03010203},
        {"silhouette keeps alpha", SILHOUETTE, 0xC0A05010, 0xC0000000},
        {"silhouette of transparent", SILHOUETTE, 0x00000000, 0x00000000},
        // 0.3*250 + 0.59*120 + 0.11*40 - 10 = 140.2; alpha 0.4*255 = 102; 140 premultiplied by 102 is 56.
        {"black and white, opaque", BLACK_AND_WHITE, 0xFFFA7828, 0x66383838},
        // Premultiplied 120 at alpha 200 is 153: grey 143, alpha 80, premultiplied 45.
        {"black and white, translucent", BLACK_AND_WHITE, 0xC8787878, 0x502D2D2D},
        // Dark pixels go below zero and clamp.
        {"black and white, clamps at 0", BLACK_AND_WHITE, 0xFF050505, 0x66000000},
        {"offsets clamp at 255", {1, 0, 0, 0, 300, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, 0xFF102030,
         0xFFFF2030},
        {"alpha offset shows a transparent pixel", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255, 0, 0, 0, 0, 255},
         0x00000000, 0xFF0000FF},
    };
    for (const auto& c : cases) {
        ColorMatrixFilter filter(c.matrix);
        EXPECT_EQ(filtered(filter, c.in), c.out) << c.what << std::hex << " got 0x" << filtered(filter, c.in);
    }
}

TEST(ColorMatrixFilter, KeepsItsMatrixAndCanBeUpdated)
{
    ColorMatrixFilter filter;
    EXPECT_EQ(filter.matrix(), ColorMatrixFilter::identity());
    EXPECT_EQ(filtered(filter, 0xFF336699), 0xFF336699u);

    filter.setMatrix(SILHOUETTE);
    EXPECT_EQ(filtered(filter, 0xFF336699), 0xFF000000u);

    filter.setMatrix(std::vector<double>(BLACK_AND_WHITE.begin(), BLACK_AND_WHITE.end()));
    EXPECT_EQ(filter.matrix(), BLACK_AND_WHITE);
    EXPECT_EQ(filtered(filter, 0xFFFA7828), 0x66383838u);
}

TEST(ColorMatrixFilter, RefusesAMatrixOfTheWrongLength)
{
    EXPECT_THROW(ColorMatrixFilter(std::vector<double>(19, 0.0)), platform::Error);
    ColorMatrixFilter filter(SILHOUETTE);
    EXPECT_THROW(filter.setMatrix(std::vector<double>(21, 1.0)), platform::Error);
    EXPECT_EQ(filter.matrix(), SILHOUETTE);
}

TEST(ColorMatrixFilter, AWholeBufferGetsTheSamePixelsAsEachPixelAlone)
{
    // A colour correction as themes make it (brightness, contrast and saturation mixed), a fading one and
    // the black-and-white one; pixels of every channel value, mostly opaque with translucent runs, then
    // runs of one colour as flat areas have, and a length that leaves a tail.
    const ColorMatrixFilter::Matrix CORRECTION{1.0745, -0.2346, -0.0314, 0, 31.875,  //
                                               -0.0927, 0.9822, -0.0310, 0, 31.875,  //
                                               -0.0927, -0.2346, 1.1858, 0, 31.875,  //
                                               0, 0, 0, 1, 0};
    const ColorMatrixFilter::Matrix FADING{0.5, 0.25, 0.25, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0.1, 0.2, 0.3, 0.5, 7};
    // Results on or next to a rounding step: halves, and sums a hair below them.
    const ColorMatrixFilter::Matrix HALVES{0.5, 0, 0, 0, 0,  //
                                           0, 0.5, 0, 0, 0.4999999,  //
                                           0.1, 0.2, 0.3, 0, 0.05,  //
                                           0, 0, 0, 1, 0};
    for (const auto& matrix : {CORRECTION, FADING, BLACK_AND_WHITE, HALVES}) {
        PixelBuffer buffer(65539, 1);
        uint32_t seed = 12345;
        for (std::size_t i = 0; i < buffer.pixels.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            const uint32_t alpha = (i / 64) % 5 == 4 ? (seed >> 24) : 0xFF;
            const uint32_t rgb = (static_cast<uint32_t>(i & 0xFF) << 16) | ((seed >> 8) & 0xFFFF);
            buffer.pixels[i] = platform::display::PixelMath::premultiply((alpha << 24) | rgb);
            // Runs of 12 to 44 pixels from the second half on, every colour of a run its first pixel's.
            const std::size_t half = buffer.pixels.size() / 2;
            if (i > half && (i - half) % (12 + (i - half) / 4096 % 33) != 0)
                buffer.pixels[i] = buffer.pixels[i - 1];
        }
        const auto input = buffer.pixels;
        ColorMatrixFilter filter(matrix);
        filter.apply(buffer);
        int differing = 0;
        for (std::size_t i = 0; i < input.size(); ++i)
            differing += buffer.pixels[i] != filtered(filter, input[i]);
        EXPECT_EQ(differing, 0);
    }
}
