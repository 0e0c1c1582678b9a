#include "ControlsTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextInputSkin.h"
#include "platform/ui/VerticalLayout.h"

using namespace platform::ui;
using controlstest::ControlsTest;

// A small form: a title, a name input and a button in a vertical group that fills the stage.
TEST_F(ControlsTest, FormLaysOutAtTwoSizesAndTakesInput)
{
    auto layout = std::make_shared<VerticalLayout>();
    layout->setPadding(10);
    layout->setGap(6);
    layout->setHorizontalAlign("left");
    auto screen = std::make_shared<Group>();
    screen->setLayout(layout);
    screen->setPercentWidth(100);
    screen->setPercentHeight(100);
    auto title = std::make_shared<Label>();
    title->setText("Your name");
    title->setPercentWidth(100);
    title->setStyle("textAlign", "center");
    auto name = std::make_shared<TextInput>();
    name->setPercentWidth(100);
    auto ok = std::make_shared<Button>();
    ok->setLabel("OK");
    screen->addElement(title);
    screen->addElement(name);
    screen->addElement(ok);
    stage->setSize(300, 200);
    stage->addChild(screen);
    FocusManager manager(screen);
    clock.advanceFrames(1);

    const double titleHeight = std::ceil(controlstest::fieldTextHeight("Your name") + 4);
    const double inputHeight = std::ceil(controlstest::fieldTextHeight("Wj") + 4 + 2 * TextInputSkin::PADDING);
    const double buttonWidth = std::ceil(controlstest::fieldTextWidth("OK") + 4) + 2 * ButtonSkin::PADDING_X;
    struct Box {
        double x, y, w, h;
    };
    auto boxOf = [](const UIComponent& c) { return Box{c.x(), c.y(), c.width(), c.height()}; };
    auto expectBox = [](const Box& actual, const Box& expected, const char* what) {
        EXPECT_EQ(actual.x, expected.x) << what;
        EXPECT_EQ(actual.y, expected.y) << what;
        EXPECT_EQ(actual.w, expected.w) << what;
        EXPECT_EQ(actual.h, expected.h) << what;
    };
    for (const auto& [stageWidth, stageHeight] : {std::pair{300, 200}, std::pair{500, 320}}) {
        stage->setSize(stageWidth, stageHeight);
        clock.advanceFrames(1);
        SCOPED_TRACE(stageWidth);
        EXPECT_EQ(screen->width(), stageWidth);
        EXPECT_EQ(screen->height(), stageHeight);
        const double inner = stageWidth - 20;
        expectBox(boxOf(*title), {10, 10, inner, titleHeight}, "title");
        expectBox(boxOf(*name), {10, 10 + titleHeight + 6, inner, inputHeight}, "input");
        expectBox(boxOf(*ok), {10, 10 + titleHeight + 6 + inputHeight + 6, buttonWidth, ok->height()}, "button");
        EXPECT_EQ(ok->height(), std::ceil(controlstest::fieldTextHeight("OK") + 4) + 2 * ButtonSkin::PADDING_Y);

        // Drawn: the title centred over the full width, the input's white box, the button's fill.
        auto frame = stage->render();
        auto ink = controlstest::inkColumns(*frame, 10, 10, static_cast<int>(inner), static_cast<int>(titleHeight));
        ASSERT_GE(ink.first, 0);
        EXPECT_NEAR((ink.first + ink.second) / 2.0, stageWidth / 2.0, 4);
        EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(10 + inner - 4), static_cast<int>(name->y() + 4),
            0xFFFFFFFF));
        EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(ok->x() + 3), static_cast<int>(ok->y() + 3),
            0xFF000000 | ButtonSkin::fillColor(SkinState::UP)));
    }

    // Taps and keys: into the input, type, Tab, then tap the button.
    int clicks = 0;
    ok->addEventListener(Button::CLICK, [&](platform::core::Event&) { ++clicks; });
    auto [nx, ny] = centre(*name);
    input.click(nx, ny);
    type("Ann");
    EXPECT_EQ(name->text(), "Ann");
    EXPECT_EQ(manager.getFocus(), name);
    auto [bx, by] = centre(*ok);
    input.click(bx, by);
    clock.advanceFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ok->skin()->currentState(), SkinState::OVER);
    EXPECT_EQ(name->text(), "Ann");
}
