/*
 * Drives a slider with simulated presses, moves and releases and checks its value, its events and
 * the pixels it draws. The fixture puts the slider at (50, 100) with a width of 200, and its
 * listeners record each changed value and count the commits. Tests add the slider to the stage
 * themselves, so that styles or the enabled state can be set first, and advance the clock a frame
 * before they read positions or skin states. Pointer positions come from one helper that turns a
 * value into a stage x.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/display/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/HSlider.h"
#include "platform/ui/HSliderDataTip.h"
#include "platform/ui/HSliderSkin.h"
#include "platform/ui/HSliderThumbSkin.h"
#include "platform/ui/HSliderTrackSkin.h"
#include "platform/ui/Label.h"

#include <string>
#include <vector>

using namespace platform::ui;

namespace {

// A red bar that the slider sizes up to the thumb's centre.
class Highlight : public UIComponent {
protected:
    void updateDisplayList(double w, double h) override
    {
        graphics().clear();
        graphics().beginFill(0xFF0000);
        graphics().drawRect(0, 0, w, h);
        graphics().endFill();
    }
};

// Adds an optional highlight part to the standard skin. The part is registered under the name the
// slider looks for, and the slider then controls its width while this skin controls its height and
// y.
class HighlightSkin : public HSliderSkin {
public:
    std::shared_ptr<Highlight> highlight = std::make_shared<Highlight>();

protected:
    void createChildren() override
    {
        // The base call comes first because index 1 counts on the base skin's children being there
        // already.
        HSliderSkin::createChildren();
        addChildAt(highlight, 1);  // above the track, below the thumb
        setPart(HSlider::TRACK_HIGHLIGHT, highlight);
    }
    void layoutContents(double w, double h) override
    {
        HSliderSkin::layoutContents(w, h);
        // Passes the highlight's current width back unchanged, because the slider owns it. Writing
        // any other width here would undo the slider's sizing at each layout.
        highlight->setActualSize(highlight->width(), track()->height());
        highlight->setY(track()->y());
    }
};

class HSliderTest : public controlstest::ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        slider->setWidth(200);
        slider->move(50, 100);
        slider->addEventListener(HSlider::CHANGE, [this](platform::core::Event&) { changes.push_back(slider->value()); });
        slider->addEventListener(
            UIComponent::VALUE_COMMITTED, [this](platform::core::Event&) { ++commits; });
    }
    // Stage x of the thumb's centre for a value of 0..10 on a 200 wide slider.
    double thumbCentreAt(double value) const
    {
        // The thumb's left edge travels over the slider's width less one thumb, 200 - 30 = 170, so
        // one unit of value is 17 pixels. For value 4 the centre is at 50 + 68 + 15 = 133.
        return 50 + value / 10 * (200 - HSliderThumbSkin::DEFAULT_SIZE) + HSliderThumbSkin::DEFAULT_SIZE / 2;
    }
    std::shared_ptr<HSlider> slider = std::make_shared<HSlider>();
    std::vector<double> changes;
    int commits = 0;
};

}  // namespace

TEST_F(HSliderTest, DrawsTheThumbOnTheTrackAtItsValue)
{
    stage->addChild(slider);
    slider->setValue(5);
    clock.advanceFrames(1);
    EXPECT_EQ(slider->height(), HSliderThumbSkin::DEFAULT_SIZE);
    // Half of the 170 pixels of travel, in the slider's own coordinates. On the stage the thumb
    // covers 135 to 165.
    EXPECT_EQ(slider->thumb()->x(), 85);
    EXPECT_EQ(changes.size(), 0u);  // set by code
    EXPECT_EQ(commits, 1);

    auto frame = stage->render();
    const int midY = 100 + 15;
    // Both track samples lie near the ends, at 52 and 245 of a track running from 50 to 250, well
    // clear of the thumb in the middle.
    EXPECT_TRUE(test::pixelIs(*frame, 52, midY, 0xFF000000 | HSliderTrackSkin::COLOR));
    EXPECT_TRUE(test::pixelIs(*frame, 245, midY, 0xFF000000 | HSliderTrackSkin::COLOR));
    EXPECT_TRUE(test::regionIs(*frame, 50 + 85 + 10, midY - 5, 10, 10, 0xFF000000 | HSliderThumbSkin::COLOR));
    EXPECT_TRUE(test::pixelIs(*frame, 52, 102, 0xFFFFFFFF));  // above the track, beside the thumb

    // Values are kept within the bounds and snapped.
    for (auto [in, out] : std::vector<std::pair<double, double>>{{12, 10}, {-3, 0}, {6.4, 6}, {6.6, 7}}) {
        // Out of range input is clamped, so 12 gives 10, and the rest goes to the nearest whole
        // step, so 6.4 gives 6 and 6.6 gives 7.
        slider->setValue(in);
        EXPECT_EQ(slider->value(), out) << in;
    }
    slider->setSnapInterval(0.25);
    // With steps of 0.25, 3.3 lies between 3.25 and 3.5 and takes the nearer one.
    slider->setValue(3.3);
    EXPECT_EQ(slider->value(), 3.25);
    EXPECT_EQ(slider->formatDataTip(3.25), "3.25");
}

TEST_F(HSliderTest, DraggingTheThumbChangesTheValueAndShowsATip)
{
    stage->addChild(slider);
    clock.advanceFrames(1);
    const double y = 115;
    // Pressing the thumb at its own centre leaves the value at 0, so no change is recorded for the
    // press.
    input.press(thumbCentreAt(0), y);
    EXPECT_EQ(slider->thumb()->skin()->currentState(), "down");
    ASSERT_TRUE(slider->dataTip());
    // Two pixels off is about 0.12 of a unit and snaps back to 4. The next move is three pixels
    // short of 7 and snaps the same way.
    input.move(thumbCentreAt(4) + 2, y);
    input.move(thumbCentreAt(7) - 3, y + 40);  // off the slider's height: still dragging
    clock.advanceFrames(1);
    EXPECT_EQ(slider->value(), 7);
    auto tip = std::dynamic_pointer_cast<HSliderDataTip>(slider->dataTip());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->labelDisplay()->text(), "7");
    EXPECT_LT(tip->y() + tip->height(), slider->thumb()->y());
    // The tip is drawn above the thumb, white text on its dark box.
    auto frame = stage->render();
    const auto tipTop = tip->localToGlobal({0, 0});
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(tipTop.x) + 2, static_cast<int>(tipTop.y + tip->height() / 2),
        0xFF000000 | HSliderDataTip::BACKGROUND_COLOR, 20));

    // Far beyond the slider's right end at 250, so the value stops at the maximum of 10.
    input.move(400, y);
    input.release(400, y);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, (std::vector<double>{4, 7, 10}));
    EXPECT_FALSE(slider->dataTip());
    // The test's own pointer keeps the tip alive after the slider lets go of it, so its removal
    // from the display list can be checked.
    EXPECT_EQ(tip->parent(), nullptr);
    input.move(thumbCentreAt(2), y);
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(HSliderTest, PressingTheTrackMovesTheThumbThere)
{
    stage->addChild(slider);
    clock.advanceFrames(1);
    input.press(thumbCentreAt(3), 115);
    EXPECT_EQ(slider->value(), 3);
    // No second press is needed: the press on the track has already begun a drag.
    input.move(thumbCentreAt(5), 115).release(thumbCentreAt(5), 115);
    EXPECT_EQ(changes, (std::vector<double>{3, 5}));
    clock.advanceFrames(1);
    EXPECT_EQ(slider->thumb()->x(), std::round(0.5 * 170));
}

TEST_F(HSliderTest, DisabledSliderIsFadedAndTakesNoInput)
{
    stage->addChild(slider);
    slider->setEnabled(false);
    clock.advanceFrames(1);
    EXPECT_EQ(slider->skin()->currentState(), "disabled");
    EXPECT_EQ(slider->skin()->alpha(), 0.5);
    input.press(thumbCentreAt(6), 115).release(thumbCentreAt(6), 115);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(changes.empty());
    slider->setEnabled(true);
    clock.advanceFrames(1);
    EXPECT_EQ(slider->skin()->alpha(), 1);
}

TEST_F(HSliderTest, TheHighlightPartReachesTheThumbCentre)
{
    auto skin = std::make_shared<HighlightSkin>();
    // The factory hands out the one skin made above, which lets the test reach its highlight
    // later.
    slider->setStyle(SkinnableComponent::SKIN_CLASS,
        std::make_shared<ClassFactory>("HighlightSkin", [skin] { return skin; }));
    stage->addChild(slider);
    slider->setValue(4);
    clock.advanceFrames(1);
    // The thumb's left edge at value 4 is 0.4 * 170 = 68, and half a thumb more reaches its
    // centre.
    EXPECT_EQ(skin->highlight->width(), 68 + 15);
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 52, 115, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*frame, 240, 115, 0xFF000000 | HSliderTrackSkin::COLOR));
    input.press(thumbCentreAt(4), 115).move(thumbCentreAt(8), 115).release(thumbCentreAt(8), 115);
    // Read without advancing a frame, so the highlight has to follow the drag at once.
    EXPECT_EQ(skin->highlight->width(), 136 + 15);
}
