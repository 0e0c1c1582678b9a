#include "TextFieldTestSupport.h"

#include "support/display/ImageCompare.h"
#include "platform/display/BitmapData.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/FontStyle.h"
#include "platform/text/FontType.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using platform::display::BitmapData;
using platform::text::FontRegistry;

namespace {

std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pixels clearly darker than the white page.
int inkPixels(const BitmapData& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.getPixel32(x, y) & 0xFF) < 0x80)
                ++n;
    return n;
}

std::shared_ptr<BitmapData> render(const platform::text::TextField& field)
{
    auto image = BitmapData::create(120, 40, false, 0xFFFFFFFF);
    image->draw(field);
    return image;
}

}  // namespace

TEST(TextFieldRender, DrawsBackgroundAndTextPixels)
{
    auto f = texttest::field("Wide WWW", "Arial", 20);
    f->setWidth(120);
    f->setHeight(40);
    auto blank = texttest::field("", "Arial", 20);
    blank->setWidth(120);
    EXPECT_EQ(inkPixels(*render(*blank)), 0);

    auto image = render(*f);
    const int ink = inkPixels(*image);
    EXPECT_GT(ink, 100);
    // The ink lies within the measured text, inside the gutter.
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            if ((image->getPixel32(x, y) & 0xFF) < 0x80) {
                EXPECT_GE(x, 1);
                EXPECT_LE(x, 2 + f->textWidth() + 1);
                EXPECT_LE(y, 2 + f->textHeight() + 1);
            }

    f->setBackground(true);
    f->setBackgroundColor(0x0000FF);
    auto withBackground = render(*f);
    EXPECT_TRUE(test::pixelIs(*withBackground, 115, 35, 0xFF0000FF));
    EXPECT_TRUE(test::pixelIs(*render(*blank), 115, 35, 0xFFFFFFFF));

    // Red text draws red ink.
    platform::text::TextFormat red;
    red.color = 0xFF0000;
    f->setBackground(false);
    f->setTextFormat(red);
    EXPECT_GT(test::countPixels(*render(*f), 0xFFFF0000, 8), 20);
}

TEST(TextFieldRender, EmbeddedFieldsShowOnlyRegisteredFonts)
{
    auto& registry = FontRegistry::instance();
    registry.clear();
    auto f = texttest::field("Embedded", "ArialNOCFF", 20);
    f->setWidth(120);
    f->setEmbedFonts(true);
    EXPECT_EQ(inkPixels(*render(*f)), 0);
    const double unregisteredWidth = f->textWidth();

    ASSERT_TRUE(registry.registerFont("ArialNOCFF", platform::text::FontStyle::REGULAR,
        platform::text::FontType::EMBEDDED,
        readFile(FontRegistry::DEFAULT_FONT_FOLDER + "/" + FontRegistry::SANS_FILE + "-Regular.ttf")));
    f->setText("Embedded");
    EXPECT_GT(inkPixels(*render(*f)), 100);
    EXPECT_NEAR(f->textWidth(), unregisteredWidth, 1e-9);  // the same metrics as the device mapping

    // A style that is not registered is not shown.
    platform::text::TextFormat bold;
    bold.bold = true;
    f->setTextFormat(bold);
    EXPECT_EQ(inkPixels(*render(*f)), 0);
    registry.clear();
}
