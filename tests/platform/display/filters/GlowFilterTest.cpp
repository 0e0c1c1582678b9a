#include "FilterFixtures.h"

#include "platform/display/filters/GlowFilter.h"

#include <gtest/gtest.h>

using namespace filters_test;
using platform::display::filters::GlowFilter;

namespace {

constexpr uint32_t BLUE = 0xFF0000FF;

}  // namespace

TEST(GlowFilter, OuterGlowHaloesTheContentOnAllSides)
{
    PixelBuffer buffer = squareOn(30, 30, 10, 10, 10, BLUE);
    GlowFilter glow;  // red, blur 6, strength 2
    glow.apply(buffer);

    EXPECT_EQ(buffer.at(15, 15), BLUE);
    EXPECT_EQ(buffer.at(10, 10), BLUE) << "the content stays on top";
    for (auto [x, y] : {std::pair{8, 15}, {21, 15}, {15, 8}, {15, 21}}) {
        uint32_t p = buffer.at(x, y);
        EXPECT_GT(PixelBuffer::alphaOf(p), 0u) << x << "," << y;
        EXPECT_EQ(PixelBuffer::redOf(p), PixelBuffer::alphaOf(p)) << "red glow";
        EXPECT_EQ(PixelBuffer::blueOf(p), 0u);
    }
    // Reach 3 on every side, symmetric.
    Extent e = coveredExtent(buffer);
    EXPECT_EQ(e.left, 7);
    EXPECT_EQ(e.right, 22);
    EXPECT_EQ(e.top, 7);
    EXPECT_EQ(e.bottom, 22);
    EXPECT_EQ(buffer.at(8, 15), buffer.at(21, 15));
}

TEST(GlowFilter, InnerGlowStaysInsideTheEdges)
{
    PixelBuffer buffer = squareOn(30, 30, 5, 5, 20, BLUE);
    GlowFilter(0xFF0000, 1, 6, 6, 2, 1, true).apply(buffer);

    EXPECT_EQ(buffer.at(3, 15), 0u) << "nothing outside";
    EXPECT_EQ(buffer.at(15, 15), BLUE) << "the middle is untouched";
    uint32_t edge = buffer.at(5, 15);
    EXPECT_EQ(PixelBuffer::alphaOf(edge), 255u);
    EXPECT_GT(PixelBuffer::redOf(edge), 0u);
    EXPECT_LT(PixelBuffer::blueOf(edge), 255u);
    EXPECT_TRUE(GlowFilter(0xFF0000, 1, 6, 6, 2, 1, true).margins().isEmpty());
}

TEST(GlowFilter, KnockoutLeavesOnlyTheGlow)
{
    PixelBuffer outer = squareOn(30, 30, 10, 10, 10, BLUE);
    GlowFilter(0x00FF00, 1, 6, 6, 2, 1, false, true).apply(outer);
    EXPECT_EQ(outer.at(15, 15), 0u);
    EXPECT_GT(PixelBuffer::greenOf(outer.at(8, 15)), 0u);

    PixelBuffer inner = squareOn(30, 30, 5, 5, 20, BLUE);
    GlowFilter(0x00FF00, 1, 6, 6, 2, 1, true, true).apply(inner);
    EXPECT_EQ(inner.at(15, 15), 0u);
    EXPECT_EQ(inner.at(3, 15), 0u);
    EXPECT_EQ(PixelBuffer::blueOf(inner.at(5, 15)), 0u);
    EXPECT_GT(PixelBuffer::greenOf(inner.at(5, 15)), 0u);
}
