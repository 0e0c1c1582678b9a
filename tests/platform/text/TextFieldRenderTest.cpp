#include "TextFieldTestSupport.h"

#include "support/display/ImageCompare.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/FontStyle.h"
#include "platform/text/TextFieldType.h"
#include "platform/text/FontType.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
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

// The stage redraws only what changed; a field tells it of each change of its pixels, the focus included.
TEST(TextFieldRender, AStageRedrawsEachChangeOfAFieldAsAFullDrawShowsIt)
{
    auto stage = std::make_shared<platform::display::Stage>(240, 80);
    auto input = texttest::field("typed", "Arial", 16);
    input->setType(platform::text::TextFieldType::INPUT);
    input->setWidth(110);
    input->setHeight(30);
    auto shown = texttest::field("shown text", "Arial", 16);
    shown->setX(120);
    shown->setWidth(110);
    shown->setHeight(30);
    shown->setAlwaysShowSelection(false);
    stage->addChild(input);
    stage->addChild(shown);
    stage->render();
    const auto fresh = [&] {
        auto bitmap = BitmapData::create(stage->stageWidth(), stage->stageHeight(), false, stage->color());
        platform::display::Renderer::draw(*stage, *bitmap, {}, {}, platform::display::BlendMode::NORMAL, std::nullopt,
            false);
        return bitmap->pixels().pixels;
    };
    platform::text::TextFormat red;
    red.color = 0xFF0000;
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"focus: the caret shows", [&] { stage->setFocus(input); }},
        {"caret moves", [&] { input->setSelection(2, 2); }},
        {"selection", [&] { input->setSelection(0, 3); }},
        {"text", [&] { shown->setText("other words"); }},
        {"format", [&] { shown->setTextFormat(red); }},
        {"width", [&] { shown->setWidth(60); }},
        {"background", [&] { shown->setBackground(true); }},
        {"selection out of focus", [&] { shown->setSelection(0, 4); }},
        {"focus moves: the selection shows", [&] { stage->setFocus(shown); }},
        {"focus leaves", [&] { stage->setFocus(nullptr); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const auto before = stage->frame()->pixels().pixels;
        change();
        const auto areas = stage->renderChanges();
        const auto full = fresh();
        EXPECT_EQ(stage->frame()->pixels().pixels, full);
        // Each of these changes shows, but for a selection that a field out of focus does not show.
        if (full != before)
            EXPECT_FALSE(areas.empty());
        EXPECT_TRUE(stage->renderChanges().empty());
    }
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
