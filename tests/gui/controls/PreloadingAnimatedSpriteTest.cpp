#include "gui/controls/PreloadingAnimatedSprite.h"

#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using gui::controls::PreloadingAnimatedSprite;
using platform::display::BitmapData;
using platform::display::Stage;

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t GREY = 0xFF666666;

// 0x666666 at `alpha` over white.
uint32_t over_white(double alpha)
{
    const int c = static_cast<int>(std::lround(0x66 * alpha + 0xFF * (1 - alpha)));
    return 0xFF000000u | (c << 16) | (c << 8) | c;
}

std::shared_ptr<BitmapData> render(const PreloadingAnimatedSprite& spinner, double cx, double cy)
{
    auto image = BitmapData::create(100, 100, false, 0xFFFFFF);
    platform::display::geom::Matrix at = spinner.matrix();
    at.tx = cx;
    at.ty = cy;
    image->draw(spinner, at);
    return image;
}

}  // namespace

TEST(PreloadingAnimatedSprite, SlicesLieRoundTheRingFadingAndTurned)
{
    test::ManualClock clock;
    struct Case {
        int slices, radius;
        double step;
    };
    for (const Case c : {Case{12, 15, 30}, Case{24, 60, 15}, Case{7, 10, 51}}) {
        PreloadingAnimatedSprite spinner(c.slices, c.radius);
        ASSERT_EQ(spinner.numChildren(), c.slices);
        // Slice 0 is added last, on top.
        for (int i = 0; i < c.slices; ++i) {
            auto slice = spinner.getChildAt(c.slices - 1 - i);
            const double rad = c.step * i * std::numbers::pi / 180;
            EXPECT_NEAR(slice->x(), std::sin(rad) * c.radius, 1e-9) << c.slices << " slice " << i;
            EXPECT_NEAR(slice->y(), std::cos(rad) * c.radius, 1e-9) << c.slices << " slice " << i;
            EXPECT_NEAR(slice->rotation(), -c.step * i, 1e-9);
            EXPECT_NEAR(slice->alpha(), std::max(0.2, 1 - 0.1 * i), 1e-9);
        }
    }
}

TEST(PreloadingAnimatedSprite, RendersSlicesAtTheirPlaces)
{
    test::ManualClock clock;
    // The loading skin's spinner: radius 13, slices 5 x 16 with 5 x 5 corners, each from x = -1.
    PreloadingAnimatedSprite spinner(12, 13, 0x666666, 5, 16, 5, 5);
    auto image = render(spinner, 50, 50);
    // Slice 0 hangs below the centre: x 49..54, y 63..79.
    EXPECT_TRUE(test::regionIs(*image, 50, 66, 3, 10, GREY, 3));
    EXPECT_TRUE(test::pixelIs(*image, 47, 70, WHITE, 3));
    EXPECT_TRUE(test::pixelIs(*image, 55, 70, WHITE, 3));
    // Slice 3 (90 degrees) to the right, 0.7 opaque: x 63..79, y 46..51.
    EXPECT_TRUE(test::regionIs(*image, 66, 47, 10, 3, over_white(0.7), 3));
    // Slice 6 (180 degrees) above, 0.4 opaque: x 46..51, y 21..37.
    EXPECT_TRUE(test::regionIs(*image, 47, 24, 3, 10, over_white(0.4), 3));
    // Slice 9 (270 degrees) to the left, at the floor of 0.2: x 21..37, y 49..54.
    EXPECT_TRUE(test::regionIs(*image, 24, 50, 10, 3, over_white(0.2), 3));
    // Nothing in the middle of the ring.
    EXPECT_TRUE(test::regionIs(*image, 44, 44, 12, 12, WHITE, 0));
}

TEST(PreloadingAnimatedSprite, TurnsEvery65MsOnlyOnTheStage)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>(100, 100);
    auto spinner = std::make_shared<PreloadingAnimatedSprite>(12, 13, 0x666666, 5, 16, 5, 5);
    clock.advance(200);
    EXPECT_EQ(spinner->rotation(), 0);
    EXPECT_FALSE(spinner->turning());

    stage->addChild(spinner);
    EXPECT_TRUE(spinner->turning());
    clock.advance(64);
    EXPECT_EQ(spinner->rotation(), 0);
    clock.advance(1);
    EXPECT_EQ(spinner->rotation(), 30);
    clock.advance(130);
    EXPECT_EQ(spinner->rotation(), 90);

    // Turned by 90 degrees clockwise, slice 0 points left: x 21..37, y 49..54.
    auto image = render(*spinner, 50, 50);
    EXPECT_TRUE(test::regionIs(*image, 24, 50, 10, 3, GREY, 3));

    stage->removeChild(spinner.get());
    EXPECT_FALSE(spinner->turning());
    EXPECT_EQ(clock.pendingTimers(), 0u);
    clock.advance(1000);
    EXPECT_EQ(spinner->rotation(), 90);

    // Back on the stage it resumes from where it was; a full turn takes 780 ms and wraps to 0.
    stage->addChild(spinner);
    clock.advance(65 * 9);
    EXPECT_EQ(spinner->rotation(), 0);
    clock.advance(780);
    EXPECT_EQ(spinner->rotation(), 0);
    clock.advance(65);
    EXPECT_EQ(spinner->rotation(), 30);
}

TEST(PreloadingAnimatedSprite, TwentyFourSlicesTurnByFifteen)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>(100, 100);
    auto spinner = std::make_shared<PreloadingAnimatedSprite>(24, 60, 0xFFFFFF, 6, 16, 6, 6);
    stage->addChild(spinner);
    clock.advance(65 * 3);
    EXPECT_DOUBLE_EQ(spinner->rotation(), 45);
}
