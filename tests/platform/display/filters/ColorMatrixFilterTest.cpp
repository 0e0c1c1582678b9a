#include "platform/core/Error.h"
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
