#include "applications/mobile/controls/MobileIconButton.h"
#include "applications/mobile/controls/PlayPauseMobileIconButton.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/ui/ClassFactory.h"

#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using applications::mobile::controls::MobileIconButton;
using applications::mobile::controls::PlayPauseMobileIconButton;
using platform::ui::ClassFactory;
using platform::ui::StyleValue;

namespace {

StyleValue picture(const std::string& name, int w, int h, uint32_t argb)
{
    return StyleValue(ClassFactory::picture(name, platform::display::BitmapData::create(w, h, true, argb)));
}

template <class Button = MobileIconButton>
struct Shown {
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(200, 200);
    std::shared_ptr<Button> button = std::make_shared<Button>();
    test::InputInjector input{stage};

    template <class Style>
    explicit Shown(Style style, double w = NAN, double h = NAN)
    {
        style(*button);
        if (!std::isnan(w))
            button->setWidth(w);
        if (!std::isnan(h))
            button->setHeight(h);
        stage->addChild(button);
        button->validateNow();
    }
};

uint32_t pixelAt(const platform::display::DisplayObject& object, int x, int y)
{
    auto frame = platform::display::BitmapData::create(200, 200, true, 0);
    frame->draw(object);
    return frame->getPixel32(x, y);
}

}  // namespace

TEST(IconButton, WithoutPicturesItHasNoSizeAndDrawsOnlyItsBackground)
{
    test::ManualClock clock;
    Shown bare([](MobileIconButton&) {});
    EXPECT_EQ(bare.button->width(), 0);
    EXPECT_EQ(bare.button->height(), 0);
    EXPECT_FALSE(bare.button->upIcon());

    // "rect" fills the whole box, "circle" the circle of radius min(w, h) / 2 about the centre.
    for (const std::string shape : {"rect", "circle"}) {
        Shown drawn(
            [&](MobileIconButton& b) {
                b.setStyle("drawBackground", true);
                b.setStyle("backgroundColor", StyleValue::color(0x3366CC));
                b.setStyle("backgroundShape", shape);
            },
            60, 40);
        EXPECT_EQ(pixelAt(*drawn.button, 30, 20), 0xFF3366CCu) << shape;
        EXPECT_EQ(pixelAt(*drawn.button, 30, 2), 0xFF3366CCu) << shape;   // inside the radius of 20
        EXPECT_EQ(pixelAt(*drawn.button, 11, 20), 0xFF3366CCu) << shape;  // 19 left of the centre
        EXPECT_EQ(pixelAt(*drawn.button, 2, 2), shape == "rect" ? 0xFF3366CCu : 0u) << shape;
        EXPECT_EQ(pixelAt(*drawn.button, 8, 20), shape == "rect" ? 0xFF3366CCu : 0u) << shape;  // 22 left
        EXPECT_EQ(pixelAt(*drawn.button, 61, 20), 0u) << shape;
    }
    Shown other(
        [](MobileIconButton& b) {
            b.setStyle("drawBackground", true);
            b.setStyle("backgroundShape", "star");
        },
        60, 40);
    EXPECT_EQ(pixelAt(*other.button, 30, 20), 0u);
}

TEST(IconButton, TakesTheSizeOfItsLargestPictureAndShowsThePressedLookWhilePressed)
{
    test::ManualClock clock;
    Shown shown([](MobileIconButton& b) {
        b.setStyle("touchBackground", picture("touchBg", 80, 30, 0xFF0000FF));
        b.setStyle("upBackground", picture("upBg", 50, 60, 0xFF00FF00));
        b.setStyle("touchIcon", picture("touchIcon", 20, 20, 0xFFFF0000));
        b.setStyle("upIcon", picture("upIcon", 10, 10, 0xFFFFFFFF));
    });
    auto& button = *shown.button;
    EXPECT_EQ(button.width(), 80);
    EXPECT_EQ(button.height(), 60);
    // The up icon lies on top, centred.
    EXPECT_EQ(button.getChildIndex(button.upIcon().get()), button.numChildren() - 1);
    EXPECT_EQ(button.upIcon()->x(), 35);
    EXPECT_EQ(button.upIcon()->y(), 25);
    EXPECT_EQ(button.touchBackground()->x(), 0);
    EXPECT_EQ(button.touchBackground()->y(), 15);
    auto upLook = [&] {
        return button.upBackground()->visible() && button.upIcon()->visible() && !button.touchBackground()->visible()
            && !button.touchIcon()->visible();
    };
    auto pressedLook = [&] {
        return !button.upBackground()->visible() && !button.upIcon()->visible()
            && button.touchBackground()->visible() && button.touchIcon()->visible();
    };
    EXPECT_TRUE(upLook());
    EXPECT_EQ(pixelAt(*shown.stage, 40, 30), 0xFFFFFFFFu);

    shown.input.press(40, 30);
    EXPECT_TRUE(pressedLook());
    EXPECT_EQ(pixelAt(*shown.stage, 40, 30), 0xFFFF0000u);
    shown.input.release(40, 30);
    EXPECT_TRUE(upLook());

    // Sliding the finger off brings the up look back at once.
    shown.input.press(40, 30);
    EXPECT_TRUE(pressedLook());
    shown.input.move(150, 150);
    EXPECT_TRUE(upLook());
    shown.input.release(150, 150);
    EXPECT_TRUE(upLook());
}

TEST(IconButton, ADisabledButtonIsDimmedAndTakesNoPresses)
{
    test::ManualClock clock;
    Shown shown([](MobileIconButton& b) {
        b.setStyle("touchIcon", picture("touchIcon", 40, 40, 0xFFFF0000));
        b.setStyle("upIcon", picture("upIcon", 40, 40, 0xFFFFFFFF));
    });
    auto& button = *shown.button;
    button.setEnabled(false);
    EXPECT_DOUBLE_EQ(button.alpha(), 0.3);
    shown.input.press(20, 20);
    EXPECT_TRUE(button.upIcon()->visible());
    EXPECT_FALSE(button.touchIcon()->visible());
    shown.input.release(20, 20);

    button.setEnabled(true);
    EXPECT_DOUBLE_EQ(button.alpha(), 1);
    shown.input.press(20, 20);
    EXPECT_TRUE(button.touchIcon()->visible());
    EXPECT_FALSE(button.emphasized());
    button.setEmphasized(true);
    EXPECT_FALSE(button.emphasized());
}

TEST(IconButton, ARotationTurnsTheIconsAboutTheirOwnCentres)
{
    test::ManualClock clock;
    Shown shown(
        [](MobileIconButton& b) {
            b.setStyle("touchIcon", picture("touchIcon", 20, 10, 0xFFFF0000));
            b.setStyle("upIcon", picture("upIcon", 20, 10, 0xFFFFFFFF));
        },
        60, 40);
    auto& button = *shown.button;
    button.setIconRotation(90);
    EXPECT_EQ(button.iconRotation(), 90);
    for (const auto& icon : {button.upIcon(), button.touchIcon()}) {
        auto bounds = icon->getBounds(&button);
        EXPECT_NEAR(bounds.width, 10, 1e-9);
        EXPECT_NEAR(bounds.height, 20, 1e-9);
        EXPECT_NEAR(bounds.x + bounds.width / 2, 30, 1e-9);
        EXPECT_NEAR(bounds.y + bounds.height / 2, 20, 1e-9);
    }
    // A later layout keeps the turn.
    button.setActualSize(80, 40);
    button.validateNow();
    auto bounds = button.upIcon()->getBounds(&button);
    EXPECT_NEAR(bounds.x + bounds.width / 2, 40, 1e-9);
    EXPECT_NEAR(bounds.height, 20, 1e-9);
}

TEST(IconButton, ThePlayPauseButtonShowsThePauseIconOnlyWhilePlaying)
{
    test::ManualClock clock;
    Shown<PlayPauseMobileIconButton> shown([](PlayPauseMobileIconButton& b) {
        b.setStyle("upBackground", picture("upBg", 60, 60, 0xFF00FF00));
        b.setStyle("playTouchIcon", picture("playTouch", 20, 20, 0xFF000080));
        b.setStyle("playUpIcon", picture("playUp", 20, 20, 0xFF0000FF));
        b.setStyle("pauseTouchIcon", picture("pauseTouch", 20, 20, 0xFF800000));
        b.setStyle("pauseUpIcon", picture("pauseUp", 20, 20, 0xFFFF0000));
    });
    auto& button = *shown.button;
    EXPECT_EQ(button.state(), "State_Pause");
    EXPECT_EQ(pixelAt(*shown.stage, 30, 30), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(*shown.stage, 5, 5), 0xFF00FF00u);

    struct Case {
        std::string state;
        uint32_t shown;
    };
    for (const Case& c : {Case{"State_Play", 0xFFFF0000u}, Case{"State_Pause", 0xFF0000FFu},
             Case{"State_Play", 0xFFFF0000u}, Case{"State_Stop", 0xFF0000FFu}, Case{"anything", 0xFF0000FFu}}) {
        button.setState(c.state);
        EXPECT_EQ(pixelAt(*shown.stage, 30, 30), c.shown) << c.state;
        EXPECT_EQ(button.pauseUpIcon()->visible(), c.state == "State_Play") << c.state;
        EXPECT_EQ(button.playUpIcon()->visible(), c.state != "State_Play") << c.state;
    }
    // Pressed while playing: the pause pair's pressed picture.
    button.setState("State_Play");
    shown.input.press(30, 30);
    EXPECT_EQ(pixelAt(*shown.stage, 30, 30), 0xFF800000u);
    shown.input.release(30, 30);
    EXPECT_EQ(pixelAt(*shown.stage, 30, 30), 0xFFFF0000u);
}
