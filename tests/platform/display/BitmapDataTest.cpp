#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/filters/ColorMatrixFilter.h"

#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::display;
using geom::Point;
using geom::Rectangle;

TEST(BitmapData, AllocationLimitsAreDetectable)
{
    struct Size {
        int width, height;
        bool allowed;
    };
    for (const Size& s : {Size{1, 1, true}, Size{8191, 2048, true}, Size{0, 10, false}, Size{10, -1, false},
             Size{8192, 1, false}, Size{1, 8192, false}, Size{4096, 4096, false}, Size{4095, 4097, true}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        auto data = BitmapData::create(s.width, s.height);
        EXPECT_EQ(data != nullptr, s.allowed);
        if (data) {
            EXPECT_EQ(data->width(), s.width);
            EXPECT_EQ(data->height(), s.height);
        }
    }
}

TEST(BitmapData, PixelsKeepTransparencyRules)
{
    auto argb = BitmapData::create(4, 4, true, 0x80FF0000);
    EXPECT_TRUE(argb->transparent());
    EXPECT_TRUE(test::pixelIs(*argb, 0, 0, 0x80FF0000, 1));
    argb->setPixel(1, 1, 0x00FF00);  // keeps the alpha
    EXPECT_TRUE(test::pixelIs(*argb, 1, 1, 0x8000FF00, 1));
    argb->setPixel32(2, 2, 0x00000000);
    EXPECT_EQ(argb->getPixel32(2, 2), 0u);
    EXPECT_EQ(argb->getPixel32(9, 9), 0u);  // outside
    argb->setPixel32(-1, 0, 0xFFFFFFFF);   // ignored

    auto rgb = BitmapData::create(4, 4, false, 0x00123456);
    EXPECT_FALSE(rgb->transparent());
    EXPECT_EQ(rgb->getPixel32(0, 0), 0xFF123456u);
    rgb->setPixel32(0, 0, 0x10ABCDEF);
    EXPECT_EQ(rgb->getPixel32(0, 0), 0xFFABCDEFu);
    EXPECT_EQ(rgb->getPixel(0, 0), 0xABCDEFu);

    rgb->fillRect(Rectangle(2, -5, 10, 7), 0x00FF0000);  // clipped to the bitmap
    EXPECT_TRUE(test::regionIs(*rgb, 2, 0, 2, 2, 0xFFFF0000, 0));
    EXPECT_TRUE(test::pixelIs(*rgb, 2, 2, 0xFF123456, 0));
    EXPECT_TRUE(test::pixelIs(*rgb, 1, 0, 0xFF123456, 0));
}

TEST(BitmapData, CopyPixelsWithinAndBetweenBitmaps)
{
    auto data = BitmapData::create(6, 1, true, 0);
    for (int x = 0; x < 6; ++x)
        data->setPixel32(x, 0, 0xFF000000 | static_cast<uint32_t>(x));
    data->copyPixels(*data, Rectangle(0, 0, 4, 1), Point(2, 0));  // overlapping, shifted right
    const uint32_t expected[] = {0, 1, 0, 1, 2, 3};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(data->getPixel32(x, 0), 0xFF000000 | expected[x]) << x;

    auto below = BitmapData::create(2, 1, true, 0xFF0000FF);
    auto half = BitmapData::create(2, 1, true, 0x80FF0000);
    auto replaced = below->clone();
    replaced->copyPixels(*half, half->rect(), Point(0, 0));
    EXPECT_TRUE(test::pixelIs(*replaced, 0, 0, 0x80FF0000, 1));
    below->copyPixels(*half, Rectangle(1, 0, 5, 1), Point(0, 0), true);  // only the part inside counts
    EXPECT_TRUE(test::pixelIs(*below, 0, 0, 0xFF80007F, 2));
    EXPECT_TRUE(test::pixelIs(*below, 1, 0, 0xFF0000FF, 0));
}

TEST(BitmapData, ColourTransformAndFilterInPlace)
{
    auto data = BitmapData::create(4, 4, true, 0xFFFF0000);
    data->colorTransform(Rectangle(0, 0, 2, 4), geom::ColorTransform(0.5, 1, 1, 0.5, 0, 0, 100, 0));
    EXPECT_TRUE(test::pixelIs(*data, 0, 0, 0x80800064, 2));
    EXPECT_TRUE(test::pixelIs(*data, 3, 0, 0xFFFF0000, 0));

    // Red into blue on the right half only, written one pixel down.
    filters::ColorMatrixFilter toBlue(filters::ColorMatrixFilter::Matrix{
        0, 0, 0, 0, 0,  //
        0, 0, 0, 0, 0,  //
        1, 0, 0, 0, 0,  //
        0, 0, 0, 1, 0});
    data->applyFilter(*data, Rectangle(2, 0, 2, 2), Point(2, 1), toBlue);
    EXPECT_TRUE(test::pixelIs(*data, 2, 0, 0xFFFF0000, 0));
    EXPECT_TRUE(test::regionIs(*data, 2, 1, 2, 2, 0xFF0000FF, 1));
    EXPECT_TRUE(test::pixelIs(*data, 2, 3, 0xFFFF0000, 0));
}

TEST(BitmapData, CloneIsIndependentAndDisposeInvalidates)
{
    auto data = BitmapData::create(3, 3, true, 0xFF00FF00);
    auto copy = data->clone();
    copy->setPixel32(0, 0, 0xFFFF0000);
    EXPECT_EQ(data->getPixel32(0, 0), 0xFF00FF00u);
    data->dispose();
    EXPECT_FALSE(data->valid());
    try {
        data->getPixel32(0, 0);
        FAIL() << "a released bitmap still answered";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.errorID(), BitmapData::INVALID_ERROR_ID);
    }
    EXPECT_THROW(copy->draw(*data), platform::Error);
    EXPECT_EQ(copy->getPixel32(0, 0), 0xFFFF0000u);
}

TEST(BitmapData, DrawsBitmapsThroughMatrixClipColourAndBlend)
{
    auto source = BitmapData::create(2, 2, true, 0xFFFF0000);
    auto target = BitmapData::create(10, 10, false, 0xFFFFFFFF);
    geom::Matrix m;
    m.scale(3, 3);
    m.translate(1, 1);
    target->draw(*source, m, geom::ColorTransform(1, 1, 1, 0.5), BlendMode::NORMAL, Rectangle(0, 0, 5, 10));
    EXPECT_TRUE(test::pixelIs(*target, 2, 2, 0xFFFF8080, 2));  // half red over white
    EXPECT_TRUE(test::pixelIs(*target, 5, 2, 0xFFFFFFFF, 0));  // clipped
    EXPECT_TRUE(test::pixelIs(*target, 0, 0, 0xFFFFFFFF, 0));

    target->draw(*source, {}, std::nullopt, BlendMode::DIFFERENCE);
    EXPECT_TRUE(test::pixelIs(*target, 9, 0, 0xFFFFFFFF, 0));
    EXPECT_TRUE(test::pixelIs(*target, 0, 0, 0xFF00FFFF, 1));  // white minus red
    EXPECT_TRUE(test::pixelIs(*target, 1, 1, 0xFF008080, 2));  // half red minus red

    // Drawing a bitmap into itself reads it first.
    target->draw(*target, geom::Matrix(1, 0, 0, 1, 5, 0));
    EXPECT_TRUE(test::pixelIs(*target, 5, 0, 0xFF00FFFF, 1));
    EXPECT_TRUE(test::pixelIs(*target, 6, 1, 0xFF008080, 2));
    EXPECT_THROW(target->draw(*source, {}, std::nullopt, "sparkle"), platform::Error);
}

TEST(BitmapData, DrawsADisplayObjectInItsOwnCoordinates)
{
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawRect(0, 0, 4, 4);
    shape->setX(50);  // left aside
    shape->setRotation(45);
    auto target = BitmapData::create(10, 10, true, 0);
    geom::Matrix m;
    m.translate(2, 0);
    target->draw(*shape, m);
    EXPECT_TRUE(test::regionIs(*target, 2, 0, 4, 4, 0xFF0000FF, 0));
    EXPECT_EQ(target->getPixel32(1, 1), 0u);
    EXPECT_EQ(target->getPixel32(6, 1), 0u);

    // A fill colour under drawn content with colour transform offsets.
    target->fillRect(target->rect(), 0);
    target->draw(*shape, {}, geom::ColorTransform(0, 1, 1, 1, 255, 0, 0, 0));
    EXPECT_TRUE(test::pixelIs(*target, 1, 1, 0xFFFF00FF, 0));
}

namespace {
class SealedShape : public Shape {
public:
    bool contentReadable() const override { return false; }
};
}  // namespace

TEST(BitmapData, UnreadableContentFailsTheDraw)
{
    auto holder = std::make_shared<Sprite>();
    auto sealed = std::make_shared<SealedShape>();
    sealed->graphics().beginFill(0xFF0000);
    sealed->graphics().drawRect(0, 0, 5, 5);
    holder->addChild(sealed);
    auto target = BitmapData::create(5, 5, true, 0);
    try {
        target->draw(*holder);
        FAIL() << "drew unreadable content";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.errorID(), BitmapData::UNREADABLE_ERROR_ID);
        EXPECT_NE(std::string(e.what()).find("Error #3004"), std::string::npos);
    }
    EXPECT_EQ(target->getPixel32(2, 2), 0u);
}

TEST(BitmapData, EncodesPNGAndJPEG)
{
    auto data = BitmapData::create(300, 20, true, 0x80FF0000);
    const auto png = data->encodePNG();
    ASSERT_GT(png.size(), 33u);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
    auto be32 = [&](std::size_t at) {
        return (uint32_t(png[at]) << 24) | (uint32_t(png[at + 1]) << 16) | (uint32_t(png[at + 2]) << 8) | png[at + 3];
    };
    EXPECT_EQ(be32(16), 300u);  // IHDR width and height
    EXPECT_EQ(be32(20), 20u);
    EXPECT_EQ(png[25], 6);  // colour type: RGBA for a transparent bitmap

    const auto jpeg = data->encodeJPEG();
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
    EXPECT_EQ(jpeg.back(), 0xD9);
}
