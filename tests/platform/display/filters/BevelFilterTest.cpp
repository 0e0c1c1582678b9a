#include "FilterFixtures.h"

#include "platform/core/Error.h"
#include "platform/display/filters/BevelFilter.h"

#include <gtest/gtest.h>

using namespace filters_test;
using platform::display::filters::BevelFilter;

namespace {

constexpr uint32_t GREY = 0xFF808080;

}  // namespace

TEST(BevelFilter, InnerBevelLightsTheEdgesFacingAwayFromTheAngle)
{
    PixelBuffer buffer = squareOn(30, 30, 5, 5, 20, GREY);
    BevelFilter bevel;  // inner, 45 degrees: light from the top left
    bevel.apply(buffer);

    EXPECT_GT(PixelBuffer::redOf(buffer.at(5, 15)), 0x80u) << "left edge lit";
    EXPECT_GT(PixelBuffer::redOf(buffer.at(15, 5)), 0x80u) << "top edge lit";
    EXPECT_LT(PixelBuffer::redOf(buffer.at(24, 15)), 0x80u) << "right edge shaded";
    EXPECT_LT(PixelBuffer::redOf(buffer.at(15, 24)), 0x80u) << "bottom edge shaded";
    EXPECT_EQ(buffer.at(15, 15), GREY);
    EXPECT_EQ(buffer.at(3, 15), 0u);
    EXPECT_EQ(buffer.at(26, 15), 0u);
    EXPECT_TRUE(bevel.margins().isEmpty());
}

TEST(BevelFilter, OuterFullAndKnockout)
{
    PixelBuffer outer = squareOn(40, 40, 10, 10, 20, GREY);
    BevelFilter(4, 45, 0xFFFFFF, 1, 0x000000, 1, 4, 4, 1, 1, BevelFilter::OUTER).apply(outer);
    EXPECT_EQ(outer.at(20, 20), GREY);
    EXPECT_EQ(outer.at(10, 20), GREY) << "the content is not painted on";
    EXPECT_GT(PixelBuffer::alphaOf(outer.at(8, 20)), 0u);
    EXPECT_EQ(PixelBuffer::redOf(outer.at(8, 20)), PixelBuffer::alphaOf(outer.at(8, 20))) << "white highlight";
    EXPECT_GT(PixelBuffer::alphaOf(outer.at(31, 20)), 0u);
    EXPECT_EQ(PixelBuffer::redOf(outer.at(31, 20)), 0u) << "black shadow";

    PixelBuffer full = squareOn(40, 40, 10, 10, 20, GREY);
    BevelFilter(4, 45, 0xFFFFFF, 1, 0x000000, 1, 4, 4, 1, 1, BevelFilter::FULL).apply(full);
    EXPECT_GT(PixelBuffer::redOf(full.at(10, 20)), 0x80u);
    EXPECT_GT(PixelBuffer::alphaOf(full.at(8, 20)), 0u);

    PixelBuffer knocked = squareOn(40, 40, 10, 10, 20, GREY);
    BevelFilter(4, 45, 0xFFFFFF, 1, 0x000000, 1, 4, 4, 1, 1, BevelFilter::INNER, true).apply(knocked);
    EXPECT_EQ(knocked.at(20, 20), 0u) << "flat middle has no bevel and no content";
    uint32_t edge = knocked.at(10, 20);
    EXPECT_GT(PixelBuffer::alphaOf(edge), 0xF0u) << "the lit edge keeps its highlight";
    EXPECT_EQ(edge, PixelBuffer::pack(PixelBuffer::alphaOf(edge), PixelBuffer::alphaOf(edge),
                                      PixelBuffer::alphaOf(edge), PixelBuffer::alphaOf(edge)))
        << "in pure white";
}

TEST(BevelFilter, RefusesAnUnknownType)
{
    EXPECT_THROW(BevelFilter(4, 45, 0xFFFFFF, 1, 0, 1, 4, 4, 1, 1, "sideways"), platform::Error);
    BevelFilter bevel;
    EXPECT_THROW(bevel.setType("Inner"), platform::Error);
    EXPECT_EQ(bevel.type(), BevelFilter::INNER);
}
