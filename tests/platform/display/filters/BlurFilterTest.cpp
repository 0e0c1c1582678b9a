#include "FilterFixtures.h"

#include "platform/display/filters/BlurFilter.h"

#include <gtest/gtest.h>

using namespace filters_test;
using platform::display::filters::BlurFilter;

TEST(BlurFilter, SpreadsAPixelWithinItsReachAndKeepsItsAlpha)
{
    PixelBuffer buffer = squareOn(21, 21, 10, 10, 1, 0xFFFFFFFF);
    BlurFilter(4, 4, 1).apply(buffer);

    Extent e = coveredExtent(buffer);
    EXPECT_EQ(e.left, 8);
    EXPECT_EQ(e.right, 12);
    EXPECT_EQ(e.top, 8);
    EXPECT_EQ(e.bottom, 12);
    // A box of 4 averages 4 pixels: the centre keeps 1/16 of its alpha.
    EXPECT_EQ(PixelBuffer::alphaOf(buffer.at(10, 10)), 16u);
    EXPECT_NEAR(totalAlpha(buffer), 255, 12);
    EXPECT_TRUE(isPremultiplied(buffer));
}

TEST(BlurFilter, BlursEachAxisOnItsOwn)
{
    PixelBuffer buffer = squareOn(21, 21, 10, 10, 1);
    BlurFilter(8, 0, 1).apply(buffer);
    Extent e = coveredExtent(buffer);
    EXPECT_EQ(e.top, 10);
    EXPECT_EQ(e.bottom, 10);
    EXPECT_EQ(e.left, 6);
    EXPECT_EQ(e.right, 14);
}

TEST(BlurFilter, QualityIsTheNumberOfPasses)
{
    for (int quality : {1, 2, 3}) {
        PixelBuffer buffer = squareOn(41, 41, 15, 15, 10, 0xFF00FF00);
        long before = totalAlpha(buffer);
        BlurFilter filter(5, 5, quality);
        filter.apply(buffer);
        Extent e = coveredExtent(buffer);
        EXPECT_EQ(e.left, 15 - 2 * quality) << quality;
        EXPECT_EQ(e.right, 24 + 2 * quality) << quality;
        EXPECT_EQ(filter.margins().left, 2 * quality);
        EXPECT_NEAR(totalAlpha(buffer), before, before / 50) << quality;
    }
    // More passes smooth further: the peak falls.
    PixelBuffer once = squareOn(41, 41, 20, 20, 4);
    PixelBuffer thrice = once;
    BlurFilter(5, 5, 1).apply(once);
    BlurFilter(5, 5, 3).apply(thrice);
    EXPECT_GT(PixelBuffer::alphaOf(once.at(21, 21)), PixelBuffer::alphaOf(thrice.at(21, 21)));
}

TEST(BlurFilter, LeavesUniformAreasAndNoOpSettingsAlone)
{
    PixelBuffer block = squareOn(30, 30, 5, 5, 20, 0xFF204060);
    BlurFilter(6, 6, 2).apply(block);
    EXPECT_EQ(block.at(15, 15), 0xFF204060u);
    EXPECT_LT(PixelBuffer::alphaOf(block.at(5, 15)), 255u);

    for (auto filter : {BlurFilter(4, 4, 0), BlurFilter(1, 1, 3), BlurFilter(0, 0, 1)}) {
        PixelBuffer buffer = squareOn(9, 9, 4, 4, 1);
        PixelBuffer original = buffer;
        filter.apply(buffer);
        EXPECT_EQ(buffer.pixels, original.pixels);
        EXPECT_TRUE(filter.margins().isEmpty());
    }
}
