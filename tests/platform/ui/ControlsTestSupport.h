#pragma once

#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/UIComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace controlstest {

// A stage with the shipped fonts and no style declarations.
class ControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        platform::ui::StyleManager::instance().clear();
        stage->setColor(0xFFFFFF);
    }
    void TearDown() override
    {
        platform::ui::FocusManager::setPendingFocus(nullptr);
        platform::ui::StyleManager::instance().clear();
    }

    // Types printable ASCII as the keyboard would send it.
    void type(const std::string& text)
    {
        using platform::display::Keyboard;
        for (char c : text) {
            const uint32_t code = c >= 'a' && c <= 'z' ? Keyboard::A + (c - 'a') : static_cast<uint32_t>(c);
            input.key(code, static_cast<uint32_t>(static_cast<unsigned char>(c)));
        }
    }

    // The centre of a component in stage coordinates.
    static std::pair<double, double> centre(const platform::ui::UIComponent& c)
    {
        auto p = c.localToGlobal({c.width() / 2, c.height() / 2});
        return {p.x, p.y};
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(400, 300);
    test::InputInjector input{stage};
};

// What a plain text field measures for `text` in the font, size and boldness given.
inline double fieldTextWidth(const std::string& text, const std::string& font = "Arial", double size = 12)
{
    auto field = platform::text::TextField::create();
    platform::text::TextFormat format = platform::text::TextFormat::defaults();
    format.font = font;
    format.size = size;
    field->setDefaultTextFormat(format);
    field->setText(text);
    return field->textWidth();
}

inline double fieldTextHeight(const std::string& text, const std::string& font = "Arial", double size = 12)
{
    auto field = platform::text::TextField::create();
    platform::text::TextFormat format = platform::text::TextFormat::defaults();
    format.font = font;
    format.size = size;
    field->setDefaultTextFormat(format);
    field->setText(text);
    return field->textHeight();
}

// Columns of the image within the row range that hold a pixel darker than `threshold` in every channel.
template <class Image>
std::pair<int, int> inkColumns(const Image& image, int x0, int y0, int width, int height, uint32_t threshold = 160)
{
    int first = -1, last = -1;
    for (int x = x0; x < x0 + width; ++x)
        for (int y = y0; y < y0 + height; ++y) {
            const uint32_t p = image.getPixel32(x, y);
            if (((p >> 16) & 0xFF) < threshold && ((p >> 8) & 0xFF) < threshold && (p & 0xFF) < threshold) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

}  // namespace controlstest
