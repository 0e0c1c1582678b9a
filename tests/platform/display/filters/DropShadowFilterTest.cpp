#include "FilterFixtures.h"

#include "platform/display/filters/DropShadowFilter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace filters_test;
using platform::display::filters::DropShadowFilter;

namespace {

constexpr uint32_t RED = 0xFFFF0000;

// Centre of the alpha that the shadow added outside the content.
void shadowCentre(const PixelBuffer& before, const PixelBuffer& after, double& cx, double& cy)
{
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x) {
            if (PixelBuffer::alphaOf(before.at(x, y)) != 0)
                continue;
            double a = PixelBuffer::alphaOf(after.at(x, y));
            sum += a;
            sx += a * x;
            sy += a * y;
        }
    ASSERT_GT(sum, 0);
    cx = sx / sum;
    cy = sy / sum;
}

}  // namespace

TEST(DropShadowFilter, FallsAlongItsAngle)
{
    struct Case {
        double angle;
        double dx, dy;
    };
    // y grows downwards, so 90 degrees is straight down.
    const Case cases[] = {{0, 6, 0}, {90, 0, 6}, {180, -6, 0}, {270, 0, -6}, {45, 4.243, 4.243}, {-135, -4.243, -4.243}};
    for (const auto& c : cases) {
        PixelBuffer before = squareOn(30, 30, 13, 13, 4, RED);  // centre 14.5
        PixelBuffer after = before;
        DropShadowFilter(6, c.angle, 0x000000, 1, 0, 0).apply(after);
        double cx = 0, cy = 0;
        shadowCentre(before, after, cx, cy);
        EXPECT_NEAR(cx - 14.5, c.dx, 0.05) << c.angle;
        EXPECT_NEAR(cy - 14.5, c.dy, 0.05) << c.angle;
        EXPECT_EQ(after.at(14, 14), RED) << "the content stays on top";
    }
}

TEST(DropShadowFilter, SharpShadowTakesColourAlphaAndStrength)
{
    PixelBuffer buffer = squareOn(20, 20, 5, 5, 4, RED);
    DropShadowFilter(6, 0, 0x00FF00, 0.5, 0, 0).apply(buffer);
    // Half-transparent green, premultiplied.
    EXPECT_EQ(buffer.at(12, 6), 0x80008000u);
    EXPECT_EQ(buffer.at(5, 6), RED);
    EXPECT_EQ(buffer.at(16, 6), 0u);
}

TEST(DropShadowFilter, StrengthMultipliesTheSoftEdgeAndClamps)
{
    auto edgeAlpha = [](double strength, int x) {
        PixelBuffer buffer = squareOn(40, 40, 10, 10, 10);
        DropShadowFilter(10, 0, 0x000000, 1, 8, 8, strength).apply(buffer);
        return static_cast<int>(PixelBuffer::alphaOf(buffer.at(x, 15)));
    };
    int soft = edgeAlpha(1, 31);   // on the blurred rim of the shadow
    ASSERT_GT(soft, 0);
    ASSERT_LT(soft, 100);
    EXPECT_NEAR(edgeAlpha(2, 31), 2 * soft, 2);
    EXPECT_EQ(edgeAlpha(255, 31), 255);
}

TEST(DropShadowFilter, KnockoutHideObjectAndInner)
{
    const PixelBuffer content = squareOn(24, 24, 8, 8, 8, RED);

    PixelBuffer knockout = content;
    DropShadowFilter(4, 0, 0x000000, 1, 0, 0, 1, 1, false, true).apply(knockout);
    EXPECT_EQ(knockout.at(9, 9), 0u) << "the content is cut out";
    EXPECT_EQ(knockout.at(17, 9), 0xFF000000u) << "the shadow outside remains";
    EXPECT_EQ(knockout.at(14, 9), 0u) << "also where the shadow lies under the content";

    PixelBuffer hidden = content;
    DropShadowFilter(4, 0, 0x000000, 1, 0, 0, 1, 1, false, false, true).apply(hidden);
    EXPECT_EQ(hidden.at(9, 9), 0u);
    EXPECT_EQ(hidden.at(14, 9), 0xFF000000u) << "the whole shadow, content hidden";

    PixelBuffer inner = content;
    DropShadowFilter(2, 0, 0x000000, 1, 0, 0, 1, 1, true).apply(inner);
    EXPECT_EQ(inner.at(8, 12), 0xFF000000u) << "shadow inside the edge facing away from the angle";
    EXPECT_EQ(inner.at(15, 12), RED) << "the far edge stays lit";
    EXPECT_EQ(inner.at(5, 12), 0u) << "nothing outside the content";
    EXPECT_EQ(inner.at(20, 12), 0u);

    PixelBuffer innerKnockout = content;
    DropShadowFilter(2, 0, 0x000000, 1, 0, 0, 1, 1, true, true).apply(innerKnockout);
    EXPECT_EQ(innerKnockout.at(8, 12), 0xFF000000u);
    EXPECT_EQ(innerKnockout.at(15, 12), 0u);
}
