#include "ControlsTestSupport.h"

#include "platform/display/PointerEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"
#include "platform/ui/ToggleButton.h"

#include <string>
#include <vector>

using namespace platform::ui;
using controlstest::ControlsTest;

namespace {

class PlainSkin : public ButtonSkin {
    PLATFORM_CLASS_NAME("tests.ui::PlainSkin", ButtonSkin)
};

class ButtonTest : public ControlsTest {
protected:
    template <class T>
    std::shared_ptr<T> place(const std::string& label)
    {
        auto b = std::make_shared<T>();
        b->setLabel(label);
        b->move(20, 30);
        stage->addChild(b);
        b->addEventListener(Button::CLICK, [this](platform::core::Event&) { ++clicks; });
        clock.advanceFrames(1);
        return b;
    }
    std::string state(const Button& b) { return b.skin()->currentState(); }
    int clicks = 0;
};

}  // namespace

TEST_F(ButtonTest, MeasuresItsLabelInTheDefaultSkin)
{
    auto b = place<Button>("Save changes");
    auto label = b->skinPartAs<Label>("labelDisplay");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Save changes");
    const double labelWidth = std::ceil(controlstest::fieldTextWidth("Save changes") + 4);
    EXPECT_EQ(label->width(), labelWidth);
    EXPECT_EQ(b->width(), labelWidth + 2 * ButtonSkin::PADDING_X);
    EXPECT_EQ(b->height(), std::max(ButtonSkin::MIN_HEIGHT, label->height() + 2 * ButtonSkin::PADDING_Y));
    // The label is centred.
    EXPECT_NEAR(label->x() + label->width() / 2, b->width() / 2, 0.5);

    // A longer label grows the button; an explicit minimum width holds.
    b->setLabel("Save all the changes now");
    clock.advanceFrames(1);
    EXPECT_GT(b->width(), labelWidth + 2 * ButtonSkin::PADDING_X);
    b->setLabel("OK");
    b->setMinWidth(80);
    clock.advanceFrames(1);
    EXPECT_EQ(b->width(), 80);
}

TEST_F(ButtonTest, PointerDrivesTheStatesAndTheClick)
{
    auto b = place<Button>("Go");
    const auto [cx, cy] = centre(*b);
    struct Step {
        const char* what;
        std::function<void()> act;
        const std::string& state;
        int clicks;
    };
    const std::vector<Step> steps{
        {"rest", [] {}, SkinState::UP, 0},
        {"over", [&, cx = cx, cy = cy] { input.move(cx, cy); }, SkinState::OVER, 0},
        {"press", [&, cx = cx, cy = cy] { input.press(cx, cy); }, SkinState::DOWN, 0},
        {"drag out", [&] { input.move(300, 250); }, SkinState::UP, 0},
        {"drag back", [&, cx = cx, cy = cy] { input.move(cx, cy); }, SkinState::DOWN, 0},
        {"release", [&, cx = cx, cy = cy] { input.release(cx, cy); }, SkinState::OVER, 1},
        {"leave", [&] { input.move(300, 250); }, SkinState::UP, 1},
        {"press and release outside", [&, cx = cx, cy = cy] {
             input.press(cx, cy).move(300, 250).release(300, 250);
         }, SkinState::UP, 1},
        {"click", [&, cx = cx, cy = cy] { input.click(cx, cy); }, SkinState::OVER, 2},
    };
    for (const auto& step : steps) {
        step.act();
        clock.advanceFrames(1);
        EXPECT_EQ(state(*b), step.state) << step.what;
        EXPECT_EQ(clicks, step.clicks) << step.what;
    }
}

TEST_F(ButtonTest, DrawsTheStateFillAndShowsTheLabel)
{
    auto b = place<Button>("Start");
    auto frame = stage->render();
    const int left = static_cast<int>(b->x()) + 3, top = static_cast<int>(b->y()) + 3;
    EXPECT_TRUE(test::pixelIs(*frame, left, top, 0xFF000000 | ButtonSkin::fillColor(SkinState::UP)));
    // The label's ink lies inside the button, centred.
    auto ink = controlstest::inkColumns(*frame, static_cast<int>(b->x()) + 2, static_cast<int>(b->y()) + 2,
        static_cast<int>(b->width()) - 4, static_cast<int>(b->height()) - 4);
    ASSERT_GE(ink.first, 0);
    EXPECT_NEAR((ink.first + ink.second) / 2.0, b->x() + b->width() / 2, 3);

    const auto [cx, cy] = centre(*b);
    input.press(cx, cy);
    clock.advanceFrames(1);
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, left, top, 0xFF000000 | ButtonSkin::fillColor(SkinState::DOWN)));
}

TEST_F(ButtonTest, DisabledTakesNoInput)
{
    auto b = place<Button>("Go");
    const auto [cx, cy] = centre(*b);
    input.move(cx, cy);
    b->setEnabled(false);
    clock.advanceFrames(1);
    EXPECT_EQ(state(*b), SkinState::DISABLED);
    EXPECT_FALSE(b->useHandCursor());
    input.click(cx, cy).move(300, 250).move(cx, cy);
    clock.advanceFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(state(*b), SkinState::DISABLED);
    EXPECT_EQ(b->skinPartAs<Label>("labelDisplay")->alpha(), ButtonSkin::DISABLED_ALPHA);

    b->setEnabled(true);
    input.click(cx, cy);
    clock.advanceFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->useHandCursor());
}

TEST_F(ButtonTest, AStyleSkinReplacesTheDefault)
{
    ClassFactory::registerClass("tests.ui.PlainSkin", [] { return std::make_shared<PlainSkin>(); });
    auto factory = ClassFactory::byName("tests.ui.PlainSkin");
    StyleManager::instance().declaration("Button")->setStyle(SkinnableComponent::SKIN_CLASS, factory);
    auto b = place<Button>("Go");
    EXPECT_EQ(b->getStyle(SkinnableComponent::SKIN_CLASS).classFactory(), factory);
    EXPECT_NE(std::dynamic_pointer_cast<PlainSkin>(b->skin()), nullptr);
    EXPECT_NE(b->skinPart("labelDisplay"), nullptr);
    ClassFactory::unregisterClass("tests.ui.PlainSkin");
}

TEST_F(ButtonTest, ToggleButtonTogglesOnUserClicksOnly)
{
    auto t = place<ToggleButton>("Bold");
    int changes = 0;
    std::vector<bool> seenAtClick;
    t->addEventListener(ToggleButton::CHANGE, [&](platform::core::Event&) { ++changes; });
    t->addEventListener(Button::CLICK, [&](platform::core::Event&) { seenAtClick.push_back(t->selected()); });
    const auto [cx, cy] = centre(*t);

    input.click(cx, cy);
    clock.advanceFrames(1);
    EXPECT_TRUE(t->selected());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(state(*t), SkinState::UP_AND_SELECTED);
    input.press(cx, cy);
    clock.advanceFrames(1);
    EXPECT_EQ(state(*t), SkinState::DOWN_AND_SELECTED);
    input.release(cx, cy);
    clock.advanceFrames(1);
    EXPECT_FALSE(t->selected());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(state(*t), SkinState::OVER);
    EXPECT_EQ(seenAtClick, (std::vector<bool>{true, false}));

    // From code: the state follows, no "change".
    t->setSelected(true);
    clock.advanceFrames(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(state(*t), SkinState::UP_AND_SELECTED);
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(t->x()) + 3, static_cast<int>(t->y()) + 3,
        0xFF000000 | ButtonSkin::fillColor(SkinState::UP_AND_SELECTED)));

    // Disabled, a click changes nothing.
    t->setEnabled(false);
    input.click(cx, cy);
    clock.advanceFrames(1);
    EXPECT_TRUE(t->selected());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(state(*t), SkinState::DISABLED);
}
