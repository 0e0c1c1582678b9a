#include "FilterFixtures.h"

#include "platform/display/filters/BevelFilter.h"
#include "platform/display/filters/BlurFilter.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/display/filters/DropShadowFilter.h"
#include "platform/display/filters/GlowFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace filters_test;
using namespace platform::display::filters;

TEST(BitmapFilter, DefaultsOfTheRuntime)
{
    BlurFilter blur;
    EXPECT_EQ(blur.blurX(), 4);
    EXPECT_EQ(blur.blurY(), 4);
    EXPECT_EQ(blur.quality(), 1);

    DropShadowFilter shadow;
    EXPECT_EQ(shadow.distance(), 4);
    EXPECT_EQ(shadow.angle(), 45);
    EXPECT_EQ(shadow.color(), 0x000000u);
    EXPECT_EQ(shadow.alpha(), 1);
    EXPECT_EQ(shadow.blurX(), 4);
    EXPECT_EQ(shadow.blurY(), 4);
    EXPECT_EQ(shadow.strength(), 1);
    EXPECT_EQ(shadow.quality(), 1);
    EXPECT_FALSE(shadow.inner() || shadow.knockout() || shadow.hideObject());

    GlowFilter glow;
    EXPECT_EQ(glow.color(), 0xFF0000u);
    EXPECT_EQ(glow.alpha(), 1);
    EXPECT_EQ(glow.blurX(), 6);
    EXPECT_EQ(glow.blurY(), 6);
    EXPECT_EQ(glow.strength(), 2);
    EXPECT_EQ(glow.quality(), 1);
    EXPECT_FALSE(glow.inner() || glow.knockout());

    BevelFilter bevel;
    EXPECT_EQ(bevel.type(), BevelFilter::INNER);
    EXPECT_EQ(bevel.highlightColor(), 0xFFFFFFu);
    EXPECT_EQ(bevel.shadowColor(), 0x000000u);
}

TEST(BitmapFilter, ParametersStayInRange)
{
    DropShadowFilter shadow(4, 45, 0xFF123456, 3, 999, -5, 300, 40);
    EXPECT_EQ(shadow.color(), 0x123456u);
    EXPECT_EQ(shadow.alpha(), 1);
    EXPECT_EQ(shadow.blurX(), 255);
    EXPECT_EQ(shadow.blurY(), 0);
    EXPECT_EQ(shadow.strength(), 255);
    EXPECT_EQ(shadow.quality(), 15);
    shadow.setAlpha(std::nan(""));
    EXPECT_EQ(shadow.alpha(), 0);
}

TEST(BitmapFilter, MarginsPerFilter)
{
    struct Case {
        const char* what;
        std::shared_ptr<BitmapFilter> filter;
        BitmapFilter::Margins margins;
    };
    const std::vector<Case> cases = {
        {"blur 4x4", std::make_shared<BlurFilter>(), {2, 2, 2, 2}},
        {"blur 5x2 three passes", std::make_shared<BlurFilter>(5, 2, 3), {6, 3, 6, 3}},
        {"colour matrix", std::make_shared<ColorMatrixFilter>(), {0, 0, 0, 0}},
        {"glow", std::make_shared<GlowFilter>(), {3, 3, 3, 3}},
        {"inner glow", std::make_shared<GlowFilter>(0xFF0000, 1, 6, 6, 2, 1, true), {0, 0, 0, 0}},
        // Offset (2.83, 2.83) and reach 2: nothing on the left and top, 5 on the right and bottom.
        {"drop shadow", std::make_shared<DropShadowFilter>(), {0, 0, 5, 5}},
        {"drop shadow upwards", std::make_shared<DropShadowFilter>(10, 270, 0, 1, 2, 2), {1, 11, 1, 0}},
        {"inner bevel", std::make_shared<BevelFilter>(), {0, 0, 0, 0}},
        {"outer bevel", std::make_shared<BevelFilter>(4, 0, 0xFFFFFF, 1, 0, 1, 4, 4, 1, 1, BevelFilter::OUTER),
         {6, 2, 6, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.filter->margins(), c.margins) << c.what;
}

TEST(BitmapFilter, NothingIsDrawnOutsideTheFilterRect)
{
    const std::vector<std::shared_ptr<BitmapFilter>> filters = {
        std::make_shared<BlurFilter>(9, 3, 3),
        std::make_shared<GlowFilter>(0x00FF00, 1, 15, 15, 4, 3),
        std::make_shared<DropShadowFilter>(),
        std::make_shared<DropShadowFilter>(7, 200, 0x333333, 0.8, 5, 5, 0.5, 3),
        std::make_shared<BevelFilter>(5, 30, 0xFFFFFF, 1, 0, 1, 6, 6, 2, 2, BevelFilter::FULL),
    };
    const BitmapFilter::Rect content{40, 40, 12, 8};
    for (const auto& filter : filters) {
        PixelBuffer buffer = squareOn(140, 140, content.x, content.y, 1);
        for (int y = content.y; y < content.y + content.height; ++y)
            for (int x = content.x; x < content.x + content.width; ++x)
                buffer.at(x, y) = 0xFF4080C0;
        filter->apply(buffer);
        BitmapFilter::Rect area = filter->filterRect(content);
        Extent e = coveredExtent(buffer);
        ASSERT_GT(e.width(), 0) << filter->className();
        EXPECT_GE(e.left, area.x) << filter->className();
        EXPECT_GE(e.top, area.y) << filter->className();
        EXPECT_LT(e.right, area.x + area.width) << filter->className();
        EXPECT_LT(e.bottom, area.y + area.height) << filter->className();
        EXPECT_TRUE(isPremultiplied(buffer)) << filter->className();
    }
}

TEST(BitmapFilter, ListsAddTheirMargins)
{
    std::vector<std::shared_ptr<BitmapFilter>> list = {std::make_shared<BlurFilter>(),
                                                       std::make_shared<DropShadowFilter>(), nullptr};
    EXPECT_EQ(BitmapFilter::totalMargins(list), (BitmapFilter::Margins{2, 2, 7, 7}));
    EXPECT_EQ(BitmapFilter::totalMargins({}), BitmapFilter::Margins{});

    BlurFilter blur;
    EXPECT_EQ(blur.filterRect({10, 20, 30, 40}), (BitmapFilter::Rect{8, 18, 34, 44}));
    EXPECT_EQ(blur.filterRect({10, 20, 0, 40}).width, 0);
}

TEST(BitmapFilter, CloneAndEquality)
{
    DropShadowFilter shadow(5, 135, 0x333333, 0.8);
    auto copy = shadow.clone();
    EXPECT_TRUE(*copy == shadow);
    EXPECT_EQ(copy->className(), "platform.display.filters::DropShadowFilter");
    EXPECT_TRUE(copy->classInfo().isA(BitmapFilter::staticClassInfo()));

    shadow.setDistance(6);
    EXPECT_FALSE(*copy == shadow) << "the clone is independent";
    EXPECT_EQ(static_cast<DropShadowFilter&>(*copy).distance(), 5);

    ColorMatrixFilter matrix;
    auto matrixCopy = matrix.clone();
    EXPECT_TRUE(*matrixCopy == matrix);
    matrix.setMatrix(ColorMatrixFilter::Matrix{});
    EXPECT_FALSE(*matrixCopy == matrix);

    // Same numbers, different kinds.
    EXPECT_FALSE(GlowFilter(0, 1, 4, 4, 1, 1) == DropShadowFilter(0, 0, 0, 1, 4, 4, 1, 1));
    EXPECT_FALSE(BlurFilter() == ColorMatrixFilter());
    EXPECT_TRUE(BevelFilter() == BevelFilter());
    EXPECT_FALSE(BevelFilter() == BevelFilter(4, 45, 0xFFFFFF, 1, 0, 1, 4, 4, 1, 1, BevelFilter::FULL));
}
