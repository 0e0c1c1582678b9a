#include "support/main/ManualClock.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/StyleSheet.h"
#include "platform/ui/UIComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace platform::ui;

namespace {

class BaseWidget : public UIComponent {
    PLATFORM_CLASS_NAME("com.Quibex.TransformTool::BaseWidget", UIComponent)
};

class TransformTool : public BaseWidget {
    PLATFORM_CLASS_NAME("com.Quibex.TransformTool::TransformTool", BaseWidget)
};

class StyleTest : public testing::Test {
protected:
    void SetUp() override { StyleManager::instance().clear(); }
    void TearDown() override { StyleManager::instance().clear(); }
};

}  // namespace

TEST_F(StyleTest, LooksUpBySelectorClassAndBaseClass)
{
    auto& styles = StyleManager::instance();
    styles.declaration("com.Quibex.TransformTool.TransformTool")->setStyle("handleSize", 8.0);
    styles.declaration("BaseWidget")->setStyle("handleSize", 4.0);
    styles.declaration("BaseWidget")->setStyle("lineColor", StyleValue::color(0x336699));
    styles.declaration(".Editor")->setStyle("handleSize", 10.0);
    styles.declaration(".big")->setStyle("handleSize", 12.0);
    styles.declaration("#icons")->setStyle("handleSize", 14.0);
    styles.declaration(StyleManager::GLOBAL)->setStyle("gap", 3.0);

    auto tool = std::make_shared<TransformTool>();
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 8);            // own class, dotted name
    EXPECT_EQ(tool->getStyle("lineColor").toColor(), 0x336699u);       // base class, short name
    EXPECT_EQ(std::make_shared<BaseWidget>()->getStyle("handleSize").toNumber(), 4);
    EXPECT_EQ(tool->getStyle("gap").toNumber(), 3);                    // global
    tool->setStyleName("Editor");
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 10);
    tool->setStyleName("Editor big");
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 12);            // later name wins
    tool->setId("icons");
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 14);
    tool->setStyle("handleSize", 0.0);
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 0);             // own value, even 0
    tool->clearStyle("handleSize");
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 14);
    EXPECT_EQ(styles.getStyleDeclaration("com.Quibex.TransformTool.TransformTool")->getStyle("handleSize").toNumber(), 8);
    EXPECT_EQ(styles.getStyleDeclaration("TransformTool"), nullptr);
}

// A class's type selectors are looked up again once a declaration is added, replaced or removed.
TEST_F(StyleTest, DeclarationsMadeOrDroppedAfterALookupCount)
{
    auto& styles = StyleManager::instance();
    auto tool = std::make_shared<TransformTool>();
    EXPECT_TRUE(tool->getStyle("handleSize").isUnset());
    styles.declaration("BaseWidget")->setStyle("handleSize", 4.0);
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 4);
    // A value set on a declaration already found counts at once.
    styles.declaration("BaseWidget")->setStyle("handleSize", 5.0);
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 5);
    styles.declaration("com.Quibex.TransformTool.TransformTool")->setStyle("handleSize", 8.0);
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 8);
    auto replacement = std::make_shared<StyleDeclaration>("TransformTool");
    replacement->setStyle("handleSize", 9.0);
    styles.clearStyleDeclaration("com.Quibex.TransformTool.TransformTool");
    styles.setStyleDeclaration("TransformTool", replacement);
    EXPECT_EQ(tool->getStyle("handleSize").toNumber(), 9);
    styles.clearStyleDeclaration("TransformTool");
    styles.clearStyleDeclaration("BaseWidget");
    EXPECT_TRUE(tool->getStyle("handleSize").isUnset());
}

TEST_F(StyleTest, UnsetDiffersFromZero)
{
    auto& styles = StyleManager::instance();
    styles.declaration("BaseWidget")->setStyle("paddingLeft", 0.0);
    auto widget = std::make_shared<BaseWidget>();
    EXPECT_TRUE(widget->getStyle("paddingLeft").isSet());
    EXPECT_EQ(widget->getStyle("paddingLeft").toNumber(), 0);
    EXPECT_FALSE(widget->getStyle("paddingRight").isSet());
    EXPECT_TRUE(std::isnan(widget->getStyle("paddingRight").toNumber()));
    EXPECT_FALSE(styles.getStyleDeclaration("BaseWidget")->hasStyle("paddingRight"));
}

TEST_F(StyleTest, TextStylesInheritDownTheTree)
{
    test::ManualClock clock;
    StyleManager::instance().declaration(".dark")->setStyle("color", StyleValue::color(0xFFFFFF));
    auto outer = std::make_shared<UIComponent>();
    auto holder = std::make_shared<platform::display::Sprite>();  // a plain container between them
    auto inner = std::make_shared<BaseWidget>();
    outer->addChild(holder);
    holder->addChild(inner);
    outer->setStyleName("dark");
    outer->setStyle("fontSize", 18.0);
    outer->setStyle("paddingTop", 5.0);
    EXPECT_EQ(inner->getStyle("color").toColor(), 0xFFFFFFu);
    EXPECT_EQ(inner->getStyle("fontSize").toNumber(), 18);
    EXPECT_FALSE(inner->getStyle("paddingTop").isSet());  // not an inheriting style
    inner->setStyle("fontSize", 11.0);
    EXPECT_EQ(inner->getStyle("fontSize").toNumber(), 11);
}

TEST_F(StyleTest, ParsesTheStyleSheetSubset)
{
    const auto folder = std::filesystem::temp_directory_path() / "ui-style-sheet-test";
    std::filesystem::create_directories(folder);
    auto writePNG = [&](const char* name, int w, int h, uint32_t argb) {
        auto pixels = platform::display::BitmapData::create(w, h, true, argb);
        auto bytes = pixels->encodePNG();
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    writePNG("play.png", 4, 3, 0xFFFF0000);
    writePNG("play@320.png", 8, 6, 0xFF0000FF);
    const std::string css = R"css(
@namespace s "library://ns";
/* the shell */
s|Button, com.Quibex.TransformTool.TransformTool {
    font-size: 14px;
    color: #336699;
    shapeFillColors: #FFF, 0x00FF00, red;
    showtrackHighlight: false;
    fontFamily: "Liberation Sans";
    textAlign: center;
    imgPlayButton: url("play.png");
    imgDense: image-set(url("play.png") 160dpi, url("play@320.png") 320dpi);
    skinClass: ClassReference("tests.ui.SomeSkin");
}
#transitionsPreview { paddingLeft: 0; }
)css";
    std::ofstream(folder / "app.css") << css;

    StyleManager::instance().setDensityClass(320);
    StyleManager::instance().loadStyleSheetFile((folder / "app.css").string());
    StyleManager::instance().setDensityClass(160);
    auto& styles = StyleManager::instance();
    auto button = styles.getStyleDeclaration("Button");
    ASSERT_NE(button, nullptr);
    auto tool = styles.getStyleDeclaration("com.Quibex.TransformTool.TransformTool");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->getStyle("fontSize").toNumber(), 14);
    EXPECT_EQ(tool->getStyle("color").kind(), StyleValue::Kind::COLOR);
    EXPECT_EQ(tool->getStyle("color").toColor(), 0x336699u);
    EXPECT_EQ(tool->getStyle("shapeFillColors").toColors(), (std::vector<uint32_t>{0xFFFFFF, 0x00FF00, 0xFF0000}));
    EXPECT_EQ(tool->getStyle("showtrackHighlight").kind(), StyleValue::Kind::BOOLEAN);
    EXPECT_FALSE(tool->getStyle("showtrackHighlight").toBoolean());
    EXPECT_EQ(tool->getStyle("fontFamily").toText(), "Liberation Sans");
    EXPECT_EQ(tool->getStyle("textAlign").toText(), "center");
    EXPECT_TRUE(styles.getStyleDeclaration("#transitionsPreview")->getStyle("paddingLeft").isSet());

    // A picture class makes a new, measurable display object at every use.
    auto picture = tool->getStyle("imgPlayButton").classFactory();
    ASSERT_NE(picture, nullptr);
    auto first = picture->newInstanceAs<platform::display::Bitmap>();
    auto second = picture->newInstanceAs<platform::display::Bitmap>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(first->height(), 3);
    EXPECT_EQ(first->bitmapData()->getPixel32(1, 1), 0xFFFF0000u);
    auto densePicture = tool->getStyle("imgDense").classFactory()->newInstanceAs<platform::display::Bitmap>();
    EXPECT_EQ(densePicture->width(), 8);  // the 320 dpi variant at density class 320

    // A picture file is read when first used: one that holds no picture fails then, and every time after.
    std::ofstream(folder / "broken.png") << "not a picture";
    std::ofstream(folder / "late.css") << R"css(A { imgBroken: url("broken.png"); })css";
    StyleManager::instance().loadStyleSheetFile((folder / "late.css").string());
    auto broken = styles.getStyleDeclaration("A")->getStyle("imgBroken").classFactory();
    ASSERT_NE(broken, nullptr);
    for (int use = 0; use < 2; ++use) {
        try {
            broken->newInstance();
            ADD_FAILURE() << "a file without a picture made an instance";
        } catch (const platform::Error& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr("cannot read the picture"));
        }
    }
    EXPECT_EQ(picture->pixels()->width(), 4);

    // Classes named by reference resolve when used.
    auto skinClass = tool->getStyle("skinClass").classFactory();
    ASSERT_NE(skinClass, nullptr);
    EXPECT_THROW(skinClass->newInstance(), platform::Error);
    ClassFactory::registerClass("tests.ui.SomeSkin", [] { return std::make_shared<UIComponent>(); });
    EXPECT_NE(skinClass->newInstanceAs<UIComponent>(), nullptr);
    ClassFactory::unregisterClass("tests.ui.SomeSkin");
    std::filesystem::remove_all(folder);
}

TEST_F(StyleTest, ReportsMistakesWithTheirLine)
{
    struct Case {
        const char* css;
        const char* expected;
    };
    const Case cases[] = {
        {"A { color: #12345; }", "line 1: bad colour"},
        {"A {\n color 3;\n}", "line 2: a style has no ':'"},
        {"A { color: red;", "not closed"},
        {"A { img: url(\"missing.png\"); }", "cannot read the picture"},
        {"A { img: url(\"http://host/x.png\"); }", "local files only"},
        {"\n\n@media screen { A { x: 1; } }", "line 3: unsupported rule @media"},
        {"A { x: ; }", "has no value"},
    };
    for (const auto& c : cases) {
        try {
            StyleSheet::parse(c.css);
            ADD_FAILURE() << "accepted: " << c.css;
        } catch (const platform::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}
