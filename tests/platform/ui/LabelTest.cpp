#include "ControlsTestSupport.h"

#include "platform/display/Sprite.h"
#include "platform/text/TextFormatAlign.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

#include <functional>

using namespace platform::ui;
using controlstest::ControlsTest;

namespace {

class LabelTest : public ControlsTest {
protected:
    std::shared_ptr<Label> place(const std::string& text)
    {
        auto l = std::make_shared<Label>();
        l->setText(text);
        l->move(10, 10);
        stage->addChild(l);
        clock.advanceFrames(1);
        return l;
    }
};

}  // namespace

TEST_F(LabelTest, MeasuresItsTextInItsStyles)
{
    auto l = place("Hello world");
    EXPECT_EQ(l->width(), std::ceil(controlstest::fieldTextWidth("Hello world") + 4));
    EXPECT_EQ(l->height(), std::ceil(controlstest::fieldTextHeight("Hello world") + 4));
    EXPECT_EQ(l->textDisplay()->getTextFormat(0, 1).font, "Arial");

    // Empty text keeps one line's height.
    const double oneLine = l->height();
    l->setText("");
    clock.advanceFrames(1);
    EXPECT_EQ(l->width(), 4);
    EXPECT_EQ(l->height(), oneLine);

    struct Case {
        const char* style;
        StyleValue value;
        std::string font;
        double size;
    };
    for (const Case& c : {Case{"fontSize", 24, "Arial", 24}, Case{"fontFamily", "Courier New", "Courier New", 12}}) {
        auto m = place("Measured");
        m->setStyle(c.style, c.value);
        clock.advanceFrames(1);
        EXPECT_EQ(m->width(), std::ceil(controlstest::fieldTextWidth("Measured", c.font, c.size) + 4)) << c.style;
        EXPECT_EQ(m->height(), std::ceil(controlstest::fieldTextHeight("Measured", c.font, c.size) + 4)) << c.style;
    }
}

TEST_F(LabelTest, InheritsTextStylesFromItsContainer)
{
    auto group = std::make_shared<Group>();
    auto l = std::make_shared<Label>();
    l->setText("Inherited");
    group->addElement(l);
    stage->addChild(group);
    group->setStyle("fontSize", 20);
    group->setStyle("color", StyleValue::color(0xFF0000));
    clock.advanceFrames(1);
    const auto format = l->textDisplay()->getTextFormat(0, 1);
    EXPECT_EQ(format.size, 20);
    EXPECT_EQ(format.color, 0xFF0000u);
    EXPECT_EQ(l->width(), std::ceil(controlstest::fieldTextWidth("Inherited", "Arial", 20) + 4));

    // The colour shows when drawn.
    auto frame = stage->render();
    EXPECT_GT(test::countPixels(*frame, 0xFFFF0000, 40), 10);
}


// Taken off its container and put back (as a list's virtual layout does): what changed meanwhile shows.
TEST_F(LabelTest, PutBackTakesTheStylesThatChangedWhileItWasOff)
{
    auto group = std::make_shared<Group>();
    auto holder = std::make_shared<platform::display::Sprite>();  // a plain container between them
    auto l = std::make_shared<Label>();
    l->setText("Inherited");
    holder->addChild(l);
    group->addChild(holder);
    stage->addChild(group);
    group->setStyle("fontSize", 20);
    clock.advanceFrames(1);
    auto size = [&] { return l->textDisplay()->getTextFormat(0, 1).size; };
    ASSERT_EQ(size(), 20);

    struct Case {
        const char* name;
        std::function<void()> whileOff;
        double size;
    } cases[] = {
        {"nothing changed", [] {}, 20},
        {"the container's style", [&] { group->setStyle("fontSize", 16); }, 16},
        {"a declaration", [&] { StyleManager::instance().declaration("platform.ui.Label")->setStyle("fontSize", 13); },
            13},
        {"the declaration dropped", [&] { StyleManager::instance().clearStyleDeclaration("platform.ui.Label"); }, 16},
        {"its own style", [&] { l->setStyle("fontSize", 9); }, 9},
    };
    for (const auto& c : cases) {
        holder->removeChild(l);
        c.whileOff();
        holder->addChild(l);
        clock.advanceFrames(1);
        EXPECT_EQ(size(), c.size) << c.name;
        EXPECT_EQ(l->width(), std::ceil(controlstest::fieldTextWidth("Inherited", "Arial", c.size) + 4)) << c.name;
    }

    // Put back into its holder after the holder moved under another container: that one's styles.
    l->clearStyle("fontSize");
    auto other = std::make_shared<Group>();
    other->setStyle("fontSize", 24);
    stage->addChild(other);
    clock.advanceFrames(1);
    holder->removeChild(l);
    other->addChild(holder);
    holder->addChild(l);
    clock.advanceFrames(1);
    EXPECT_EQ(size(), 24);
    EXPECT_EQ(l->width(), std::ceil(controlstest::fieldTextWidth("Inherited", "Arial", 24) + 4));
}
// Text sizes are written for 160 dpi: at 320 dpi a label's text, its own size or the default, is drawn
// twice as large, and so is the label; below 160 dpi it keeps its size.
TEST_F(LabelTest, TextGrowsWithTheDensityClass)
{
    struct Case {
        int dpi;
        double styled, drawn;
    };
    const Case cases[] = {{160, 20, 20}, {320, 20, 40}, {320, 0, 24}, {240, 20, 30}, {120, 20, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        StyleManager::instance().setDensityClass(c.dpi);
        auto l = std::make_shared<Label>();
        l->setText("Sign in");
        if (c.styled > 0)
            l->setStyle("fontSize", c.styled);
        stage->addChild(l);
        clock.advanceFrames(1);
        EXPECT_EQ(l->textDisplay()->getTextFormat(0, 1).size, c.drawn);
        EXPECT_EQ(l->height(), std::ceil(controlstest::fieldTextHeight("Sign in", "Arial", c.drawn) + 4));
        stage->removeChild(l);
    }
    StyleManager::instance().setDensityClass(160);
}

TEST_F(LabelTest, TextAlignPlacesTheTextInAWiderBox)
{
    auto l = place("Right");
    const double natural = l->width();
    l->setWidth(200);
    struct Case {
        const char* align;
        double expectedCentre;
    };
    for (const Case& c : {Case{"left", natural / 2}, Case{"center", 100}, Case{"right", 200 - natural / 2}}) {
        l->setStyle("textAlign", c.align);
        clock.advanceFrames(1);
        auto frame = stage->render();
        auto ink = controlstest::inkColumns(*frame, 10, 10, 200, static_cast<int>(l->height()));
        ASSERT_GE(ink.first, 0) << c.align;
        EXPECT_NEAR((ink.first + ink.second) / 2.0 - 10, c.expectedCentre, 4) << c.align;
    }
}
