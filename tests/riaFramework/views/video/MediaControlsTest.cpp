/*
 * Tests the media bar, the slider and the volume selector without any video, on a small stage with
 * a manual clock. The controls only report what the user did, so the tests play the controller's
 * part and set the state themselves. Positions are compared as numbers worked out from margins,
 * gaps and button sizes; drawing is checked by reading pixels or by comparing graphics versions. A
 * control takes its size from updateDisplay(), so that call comes before positions are measured or
 * pointer input is sent.
 */
#include "platform/display/BitmapData.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ToolTipManager.h"
#include "riaFramework/views/SpriteMediaPlayer.h"
#include "riaFramework/views/SpriteSlider.h"
#include "riaFramework/views/SpriteVolumeSelector.h"

#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::display::PointerEvent;
using riaFramework::views::SpriteMediaPlayer;
using riaFramework::views::SpriteSlider;
using riaFramework::views::SpriteVolumeSelector;

namespace {

// A bar on a canvas sprite of a stage; the canvas records the presses that reach it.
struct BarOnStage {
    // Members are built in this order and destroyed in reverse: the clock is there before the
    // stage and outlives it, and the input needs a finished stage.
    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(400, 100);
    std::shared_ptr<platform::display::Sprite> canvas = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<SpriteMediaPlayer> bar = SpriteMediaPlayer::create();
    test::InputInjector input{stage};
    std::vector<std::string> events;
    int canvasPresses = 0;

    BarOnStage()
    {
        // The fill covers the whole stage, so a press beside the bar has something to hit and gets
        // counted.
        canvas->graphics().beginFill(0x808080);
        canvas->graphics().drawRect(0, 0, 400, 100);
        stage->addChild(canvas);
        canvas->addChild(bar);
        // Because of this offset, the tests add 10 and 20 to positions inside the bar to get stage
        // coordinates.
        bar->setX(10);
        bar->setY(20);
        canvas->addEventListener(PointerEvent::POINTER_DOWN, [this](platform::core::Event&) { ++canvasPresses; });
        for (const auto& type : {SpriteMediaPlayer::PLAY_CLICKED, SpriteMediaPlayer::PAUSE_CLICKED,
                 SpriteMediaPlayer::MUTE_CLICKED, SpriteMediaPlayer::POSITION_CHANGED,
                 SpriteMediaPlayer::VOLUME_CHANGED, SpriteSlider::INITIALIZE_STREAM})
            bar->addEventListener(type, [this, type](platform::core::Event&) { events.push_back(type); });
    }
    // The tooltip manager is shared by the whole process, so it is reset to keep a tooltip of one
    // test out of the next.
    ~BarOnStage() { platform::ui::ToolTipManager::instance().reset(); }
};

// Tells whether something was drawn again: equal numbers before and after a call mean that the
// call left the drawing alone.
uint64_t versionOf(const platform::display::Sprite& sprite)
{
    return sprite.graphics().version();
}

}  // namespace

TEST(SpriteMediaPlayer, LaysItsItemsOutOnlyWhereTheyFit)
{
    struct Case {
        double width, height;
        bool background, play, slider, counter, mute, volume;
    };
    // A play button of 15 with a margin of 5 on either side needs a width of 25; at 24 not even
    // the background is drawn. The row of 300 by 14 fails on its height alone, which is less than
    // the button's 15.
    const Case cases[] = {
        {24, 25, false, false, false, false, false, false},
        {25, 25, true, true, false, false, false, false},
        {300, 14, false, false, false, false, false, false},
        {300, 25, true, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // A new bar for each row, so that nothing drawn or shown for one size can count for the
        // next.
        auto bar = SpriteMediaPlayer::create();
        bar->updateDisplay(c.width, c.height);
        EXPECT_EQ(!bar->graphics().isEmpty(), c.background);
        EXPECT_EQ(!bar->playButton()->graphics().isEmpty(), c.play);
        EXPECT_EQ(bar->timelineSlider()->visible(), c.slider);
        EXPECT_EQ(bar->counter()->visible(), c.counter);
        EXPECT_EQ(!bar->muteButton()->graphics().isEmpty(), c.mute);
        EXPECT_EQ(bar->volumeSlider()->visible(), c.volume);
    }
}

TEST(SpriteMediaPlayer, FillsAWideBarExactlyAndKeepsALayoutAtItsOwnSize)
{
    auto bar = SpriteMediaPlayer::create();
    // The slider needs a width of its own before it shows: the first layout at a width gives it one.
    bar->updateDisplay(200, 25);
    bar->updateDisplay(300, 25);
    const double counterWidth = bar->counter()->width();
    EXPECT_GT(counterWidth, 20);
    EXPECT_DOUBLE_EQ(bar->playButton()->x(), 5);
    EXPECT_DOUBLE_EQ(bar->playButton()->y(), 5);
    EXPECT_DOUBLE_EQ(bar->timelineSlider()->x(), 25);
    // The margins take 10. The two buttons take 15 each, the volume slider 40 and three gaps of 5
    // another 15, which is the 85 written here as 15 + 40 + 30. A counter 60 wide would leave the
    // slider 145, and the items would start at 25, 175, 240 and 255; the last one ends at 295, and
    // the right margin makes it 300.
    EXPECT_DOUBLE_EQ(bar->timelineSlider()->layoutWidth(), 300 - 10 - (counterWidth + 15 + 40 + 30));
    EXPECT_DOUBLE_EQ(bar->counter()->x(), 25 + bar->timelineSlider()->layoutWidth() + 5);
    EXPECT_DOUBLE_EQ(bar->muteButton()->x(), bar->counter()->x() + counterWidth + 5);
    EXPECT_DOUBLE_EQ(bar->volumeSlider()->x(), bar->muteButton()->x() + 15);
    EXPECT_DOUBLE_EQ(bar->volumeSlider()->x() + 40 + 5, 300);

    const auto before = std::vector<uint64_t>{versionOf(*bar), versionOf(*bar->playButton()),
        versionOf(*bar->timelineSlider()), versionOf(*bar->muteButton())};
    // The measured size goes back in as the new size. As the items fill exactly 300, it is the
    // size already laid out and nothing is drawn again; an item sticking out would make the bar
    // measure differently.
    bar->updateDisplay(bar->width(), bar->height());
    EXPECT_EQ(before, (std::vector<uint64_t>{versionOf(*bar), versionOf(*bar->playButton()),
                          versionOf(*bar->timelineSlider()), versionOf(*bar->muteButton())}));
}

TEST(SpriteMediaPlayer, CounterShowsMinutesAndSecondsOfPositionAndDuration)
{
    auto bar = SpriteMediaPlayer::create();
    EXPECT_EQ(bar->time(), "00:00/00:00");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the counter drops the hour. The
    // duration also becomes the out point of the bar and of its slider.
    bar->setDuration(3725);
    EXPECT_DOUBLE_EQ(bar->outPoint(), 3725);
    EXPECT_DOUBLE_EQ(bar->timelineSlider()->outPoint(), 3725);
    // The half second is cut off, not rounded: 75.5 shows as 01:15. The 5000 set below lies past
    // the end and is held at 3725.
    bar->setPosition(75.5);
    EXPECT_EQ(bar->time(), "01:15/02:05");  // minutes wrap at 60
    bar->setPosition(5000);
    EXPECT_EQ(bar->time(), "02:05/02:05");
}

TEST(SpriteMediaPlayer, ClicksBecomeEventsAndPressesStayInTheBar)
{
    BarOnStage f;
    f.bar->updateDisplay(200, 25);
    f.bar->updateDisplay(300, 25);
    // The duration gives the position track its range of 0 to 10; the track position expected
    // further down depends on it.
    f.bar->setDuration(10);

    // The button starts 5 inside the bar and is 15 wide and high, so 12 falls well within it in
    // both directions.
    f.input.click(10 + 12, 20 + 12);  // play button
    EXPECT_EQ(f.events, std::vector<std::string>{"playClicked"});
    f.bar->setPlayState(true);
    // Taken after the state was set, so it is the version of the pause icon. The second click must
    // leave it as it is.
    const auto pauseIcon = versionOf(*f.bar->playButton());
    f.input.click(10 + 12, 20 + 12);
    EXPECT_EQ(f.events.back(), "pauseClicked");
    // The bar never changes its own state: the pause icon stays until the controller says otherwise.
    EXPECT_TRUE(f.bar->playState());
    EXPECT_EQ(versionOf(*f.bar->playButton()), pauseIcon);

    f.input.click(10 + f.bar->muteButton()->x() + 7, 20 + 12);
    EXPECT_EQ(f.events.back(), "muteClicked");
    EXPECT_FALSE(f.bar->muteState());

    // A press on the position track (away from the thumb) moves it and the counter.
    const double track = f.bar->timelineSlider()->layoutWidth() - 10;
    f.input.click(10 + f.bar->timelineSlider()->x() + 5 + 0.75 * track, 20 + 12);
    EXPECT_EQ(f.events.back(), "positionChanged");
    EXPECT_NEAR(f.bar->position(), 7.5, 1e-9);
    EXPECT_EQ(f.bar->time(), "00:07/00:10");

    // The volume slider is 40 wide with 5 left out at each end, so 20 in is (20 - 5) / 30 = 0.5.
    f.input.click(10 + f.bar->volumeSlider()->x() + 20, 20 + 12);
    EXPECT_EQ(f.events.back(), "volumeChanged");
    EXPECT_NEAR(f.bar->volume(), 0.5, 1e-9);

    EXPECT_EQ(f.canvasPresses, 0);
    // The bar ends at y 45, so this press lands on the bare canvas. It shows that the count of 0
    // above comes from the bar holding its presses back and not from a listener that never fires.
    f.input.click(200, 90);
    EXPECT_EQ(f.canvasPresses, 1);
}

TEST(SpriteSlider, ClampsItsValuesAndRedrawsOnlyOnAChange)
{
    auto slider = SpriteSlider::create();
    slider->updateDisplay(100, 15);
    slider->setMaximum(10);
    EXPECT_DOUBLE_EQ(slider->outPoint(), 10);
    // Values outside the range are moved to its nearer end: -3 becomes 0 and 12 becomes 10. The in
    // point is likewise held at 0 or above.
    slider->setValue(-3);
    EXPECT_DOUBLE_EQ(slider->value(), 0);
    slider->setValue(12);
    EXPECT_DOUBLE_EQ(slider->value(), 10);
    slider->setInPoint(-1);
    EXPECT_DOUBLE_EQ(slider->inPoint(), 0);
    // The value is already 10 here, so setting 10 again is no change and must not redraw the
    // thumb.
    const auto drawn = versionOf(*slider->thumb());
    slider->setValue(10);
    EXPECT_EQ(versionOf(*slider->thumb()), drawn);
    slider->setValue(5);
    EXPECT_NE(versionOf(*slider->thumb()), drawn);
    // The thumb stands at the value's share of the track.
    auto bounds = slider->thumb()->getBounds(slider.get());
    // A slider 100 wide has a track of 90 that starts at 5, so the value 5 of 10 puts the middle
    // of the thumb at 50.
    EXPECT_NEAR(bounds.x + bounds.width / 2, 5 + 0.5 * 90, 0.01);
}

TEST(SpriteSlider, APressWithoutAMaximumAsksForTheStreamFirst)
{
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(200, 50);
    auto slider = SpriteSlider::create();
    stage->addChild(slider);
    // With a maximum of 0 there is no range to turn a pointer position into a value, so both
    // events below carry 0 although the press is past the middle.
    slider->setMaximum(0);
    slider->updateDisplay(100, 15);
    std::vector<std::string> seen;
    for (const auto& type : {SpriteSlider::INITIALIZE_STREAM, SpriteSlider::CHANGE})
        slider->addEventListener(type, [&, type](platform::core::Event&) { seen.push_back(type + " " + std::to_string(slider->value())); });
    test::InputInjector(stage).press(60, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"initializeStream 0.000000", "change 0.000000"}));
}

TEST(SpriteSlider, DraggingTheThumbShowsTheValueAboveIt)
{
    // The last two rows pin down the rounding: 0.125 must not go up to 0.13, and 0.29 must not
    // drop to 0.28, although 0.29 * 100 is slightly below 29 as a double.
    const std::pair<double, std::string> texts[] = {{0.5, "0.50"}, {3, "3.00"}, {0.125, "0.12"}, {0.29, "0.29"}};
    for (const auto& [value, text] : texts)
        EXPECT_EQ(SpriteSlider::toolTipText(value), text) << value;

    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(300, 200);
    auto slider = SpriteSlider::create();
    stage->addChild(slider);
    slider->setX(20);
    slider->setY(100);
    slider->setMaximum(1);
    slider->setUseToolTip(true);
    slider->updateDisplay(110, 15);  // track 100 long from x 25 on the stage
    int changes = 0;
    slider->addEventListener(SpriteSlider::CHANGE, [&](platform::core::Event&) { ++changes; });
    test::InputInjector input(stage);
    // The slider stands at x 20 and its track starts 5 further in, at 25. Half of its height of 15
    // below y 100 is 107.5.
    input.press(25, 107.5);  // the thumb at value 0
    ASSERT_NE(slider->toolTip(), nullptr);
    input.move(75, 150);  // moves anywhere on the stage count
    // The pointer is 50 along a track of 100, which gives 0.5. Its y of 150 is below the slider
    // and has no effect.
    EXPECT_DOUBLE_EQ(slider->value(), 0.5);
    EXPECT_EQ(slider->toolTip()->text(), "0.50");
    EXPECT_NEAR(slider->toolTip()->x() + slider->toolTip()->width() / 2, 75, 0.5);
    // The tooltip follows the thumb, not the pointer: it is 40 above the slider's middle line at
    // 107.5, even with the pointer at 150.
    EXPECT_NEAR(slider->toolTip()->y(), 107.5 - 40, 0.01);
    input.release(300, 10);
    EXPECT_EQ(slider->toolTip(), nullptr);
    // The release at x 300 is past the end of the track and is held at the maximum of 1. It counts
    // as a change, as the move did; the press changed nothing because the value was already 0,
    // which makes two.
    EXPECT_DOUBLE_EQ(slider->value(), 1);
    EXPECT_EQ(changes, 2);
    input.move(30, 107.5);
    EXPECT_EQ(changes, 2);  // no longer following
}

TEST(SpriteVolumeSelector, LightsTheBarsUpToTheValue)
{
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(100, 40);
    auto selector = SpriteVolumeSelector::create();
    stage->addChild(selector);
    selector->updateDisplay(40, 15);
    // Lit bars are white; unlit ones white at 0.6 over the 0.6 black background.
    auto lit = [&](int bar) {
        // A fresh white bitmap for each look, so that bars lit for an earlier value leave no
        // trace.
        auto image = platform::display::BitmapData::create(40, 15, false, 0xFFFFFFFF);
        image->draw(*selector);
        // The bars are sampled 5 apart, halfway down. An unlit bar comes to about 0.76 of full
        // white, so only a lit one has 0xFF in its lowest byte.
        return (image->getPixel(5 * bar, 7) & 0xFF) == 0xFF;
    };
    // The counts equal the whole part of the volume times 7: 0.5 gives 3.5 and lights 3 bars, and
    // 0.1 gives 0.7 and lights none.
    for (const auto& [volume, count] : {std::pair{0.5, 3}, std::pair{1.0, 7}, std::pair{0.1, 0}}) {
        selector->setValue(volume);
        SCOPED_TRACE(volume);
        for (int bar = 1; bar <= 7; ++bar)
            EXPECT_EQ(lit(bar), bar <= count) << bar;
    }
    // No thumb: a press sets the value straight from the pointer, 5 px in giving 0.
    test::InputInjector(stage).click(5, 7);
    EXPECT_DOUBLE_EQ(selector->value(), 0);
    test::InputInjector(stage).click(20, 7);
    EXPECT_DOUBLE_EQ(selector->value(), 0.5);
}

TEST(SpriteMediaPlayer, TakesItsSettingsFromADeclarationOfItsClass)
{
    auto& styles = platform::ui::StyleManager::instance();
    auto declaration = std::make_shared<platform::ui::StyleDeclaration>("SpriteMediaPlayer");
    for (const auto& [name, value] : std::vector<std::pair<std::string, double>>{{"backgroundColor", 0xFF0000},
             {"backgroundAlpha", 1}, {"paddingLeft", 2}, {"paddingRight", 2}, {"horizontalGap", 2},
             {"buttonBackgroundColor", 0x0000FF}, {"buttonBackgroundAlpha", 1}, {"buttonIconColor", 0xFFFFFF},
             {"buttonIconAlpha", 1}, {"buttonWidth", 20}, {"buttonHeight", 20}, {"counterBackgroundColor", 0},
             {"counterFontColor", 0xFFFFFF}, {"counterFontSize", 10}, {"volumeSliderWidth", 40}})
        declaration->setStyle(name, platform::ui::StyleValue(value));
    styles.setStyleDeclaration("SpriteMediaPlayer", declaration);
    auto bar = SpriteMediaPlayer::create();
    // Taken out again as soon as the bar exists, which keeps the settings from other bars. The
    // checks below still see them, so they are read during create().
    styles.setStyleDeclaration("SpriteMediaPlayer", nullptr);
    bar->updateDisplay(300, 30);
    EXPECT_DOUBLE_EQ(bar->buttonWidth(), 20);
    EXPECT_DOUBLE_EQ(bar->playButton()->x(), 2);
    // The button is centred in the height: (30 - 20) / 2 = 5.
    EXPECT_DOUBLE_EQ(bar->playButton()->y(), 5);
    auto image = platform::display::BitmapData::create(300, 30, false, 0xFFFFFFFF);
    image->draw(*bar);
    // The pixel (1, 1) is in the margin of 2, where only the background shows. The pixel (3, 6) is
    // just inside the button's corner, clear of the icon.
    EXPECT_EQ(image->getPixel(1, 1), 0xFF0000u);
    EXPECT_EQ(image->getPixel(3, 6), 0x0000FFu);

    // A declaration that lacks a size leaves it undefined: nothing fits.
    auto partial = std::make_shared<platform::ui::StyleDeclaration>("SpriteMediaPlayer");
    partial->setStyle("backgroundColor", platform::ui::StyleValue(0x00FF00));
    styles.setStyleDeclaration("SpriteMediaPlayer", partial);
    auto undefined = SpriteMediaPlayer::create();
    styles.setStyleDeclaration("SpriteMediaPlayer", nullptr);
    // A comparison with NaN is false, so no size passes the fitting test, and even the background
    // stays undrawn although its colour was given.
    EXPECT_TRUE(std::isnan(undefined->buttonWidth()));
    undefined->updateDisplay(300, 25);
    EXPECT_TRUE(undefined->graphics().isEmpty());
    EXPECT_FALSE(undefined->isSizeValidForPlayButton());
}
