#include "platform/display/filters/ColorAdjustment.h"

#include <gtest/gtest.h>

using platform::display::filters::ColorAdjustment;
using platform::display::filters::ColorMatrixFilter;
using platform::display::filters::PixelBuffer;

namespace {

uint32_t adjusted(double brightness, double contrast, double saturation, double hue, uint32_t pixel)
{
    PixelBuffer buffer(1, 1, pixel);
    ColorMatrixFilter(ColorAdjustment::matrix(brightness, contrast, saturation, hue)).apply(buffer);
    return buffer.pixels[0];
}

}  // namespace

TEST(ColorAdjustment, NeutralSettingsGiveTheIdentity)
{
    auto m = ColorAdjustment::matrix(0, 0, 0, 0);
    for (size_t i = 0; i < m.size(); ++i)
        EXPECT_NEAR(m[i], ColorMatrixFilter::identity()[i], 1e-12) << i;
}

TEST(ColorAdjustment, EachSettingOnPixels)
{
    struct Case {
        const char* what;
        double brightness, contrast, saturation, hue;
        uint32_t in, out;
    };
    const Case cases[] = {
        {"brightness +20 adds 51", 20, 0, 0, 0, 0xFF102030, 0xFF435363},
        {"brightness -100 is black", -100, 0, 0, 0, 0xFFC0D0E0, 0xFF000000},
        {"brightness beyond 100 clamps to 100", 500, 0, 0, 0, 0xFF000000, 0xFFFFFFFF},
        // 1.5 * (100 - 128) + 128 = 86; 1.5 * (200 - 128) + 128 = 236.
        {"contrast +50 scales about 128", 0, 50, 0, 0, 0xFF64C880, 0xFF56EC80},
        {"contrast -100 is mid grey", 0, -100, 0, 0, 0xFF00FF10, 0xFF808080},
        // 0.299 * 255 = 76.2
        {"saturation -100 is the luminance", 0, 0, -100, 0, 0xFFFF0000, 0xFF4C4C4C},
        {"hue 120 turns red into green", 0, 0, 0, 120, 0xFFFF0000, 0xFF00FF00},
        {"hue -120 turns red into blue", 0, 0, 0, -120, 0xFFFF0000, 0xFF0000FF},
        {"hue leaves grey alone", 0, 0, 0, 77, 0xFF7F7F7F, 0xFF7F7F7F},
        {"alpha is untouched", 30, 40, 50, 60, 0x00000000, 0x00000000},
        // Brightness first (0 -> 127.5), then contrast 2 * (127.5 - 128) + 128 = 127; the other order gives 0.
        {"brightness before contrast", 50, 100, 0, 0, 0xFF000000, 0xFF7F7F7F},
    };
    for (const auto& c : cases) {
        uint32_t got = adjusted(c.brightness, c.contrast, c.saturation, c.hue, c.in);
        EXPECT_EQ(got, c.out) << c.what << std::hex << " got 0x" << got;
    }
}

TEST(ColorAdjustment, ConcatAppliesFirstThenSecond)
{
    auto darker = ColorAdjustment::brightnessMatrix(-50);
    auto flat = ColorAdjustment::saturationMatrix(-100);
    auto both = ColorAdjustment::concat(darker, flat);
    // One matrix gives what the two give one after the other (no clamping in between here).
    PixelBuffer once(1, 1, 0xFFFFC080);
    ColorMatrixFilter(both).apply(once);
    PixelBuffer twice(1, 1, 0xFFFFC080);
    ColorMatrixFilter(darker).apply(twice);
    ColorMatrixFilter(flat).apply(twice);
    EXPECT_NEAR(static_cast<int>(PixelBuffer::redOf(once.pixels[0])),
                static_cast<int>(PixelBuffer::redOf(twice.pixels[0])), 1);
    EXPECT_EQ(PixelBuffer::redOf(once.pixels[0]), PixelBuffer::blueOf(once.pixels[0]));
}
