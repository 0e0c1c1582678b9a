/*
 * Drives two play/pause overlays on a laid-out layered player with pointer input and a manual
 * clock, then reads opacity, position, button state and whether the stream plays. One fixture
 * template serves both overlay classes: it registers the skins, builds the overlay in the hook
 * that runs before the player is on the stage, and loads a still clip on request. The touch
 * overlay takes taps on a centred button, while the plain one takes them over the whole media and
 * also ties its opacity to the play state.
 */
#include "applications/cinefold/controllers/MobilePlayPauseImageController.h"
#include "applications/cinefold/controllers/PlayPauseImageController.h"
#include "applications/mobile/controls/PlayPauseMobileIconButton.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/MediaController.h"
#include "kernel/content/NewContentImage.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"

#include "applications/cinefold/player/LayeredPlayer.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using applications::cinefold::controllers::MobilePlayPauseImageController;
using applications::cinefold::controllers::PlayPauseImageController;
using platform::ui::ClassFactory;
using platform::ui::StyleManager;
using platform::ui::StyleValue;
using playertest::ShownPlayer;

namespace {

// Wraps a one-colour bitmap as a style value, so that no image files are needed. The colour is
// ARGB with alpha in the top byte: 0xFF00FF00 is opaque green.
StyleValue picture(const std::string& name, int w, int h, uint32_t argb)
{
    return StyleValue(ClassFactory::picture(name, platform::display::BitmapData::create(w, h, true, argb)));
}

// A fade of 500 ms writes its end value on the first frame at or after its end.
constexpr double FADE_END = 540;

// The overlay class must be constructible from a LayeredPlayer pointer and offer playPause(),
// which SetUp and alpha() rely on.
template <class Overlay>
class OverlayTest : public testing::Test {
protected:
    // The styles are registered first because the overlay is constructed inside the ShownPlayer
    // constructor, so whatever it looks up by then is in place. The injector comes last, as it
    // needs the finished stage.
    void SetUp() override
    {
        auto icons = StyleManager::instance().declaration("#icons");
        icons->setStyle("playPauseImage", picture("playPause", 40, 40, 0xFFFFFFFF));
        auto button = StyleManager::instance().declaration(".playPauseImageButton");
        button->setStyle("upBackground", picture("round", 60, 60, 0xFF404040));
        button->setStyle("touchBackground", picture("pressedRound", 60, 60, 0xFF808080));
        button->setStyle("playTouchIcon", picture("playPressed", 30, 30, 0xFF008000));
        button->setStyle("pauseTouchIcon", picture("pausePressed", 30, 30, 0xFF800000));
        button->setStyle("playUpIcon", picture("play", 30, 30, 0xFF00FF00));
        button->setStyle("pauseUpIcon", picture("pause", 30, 30, 0xFFFF0000));
        shown = std::make_unique<ShownPlayer>(640, 360, 800, 500, [&](playertest::LayeredPlayer& player) {
            overlay = std::make_shared<Overlay>(&player);
        });
        input = std::make_unique<test::InputInjector>(shown->stage);
    }
    // The style manager is a singleton that outlives the test; declarations left in it would reach
    // the next test of the process.
    void TearDown() override
    {
        StyleManager::instance().clearStyleDeclaration("#icons");
        StyleManager::instance().clearStyleDeclaration(".playPauseImageButton");
    }
    // A still image as the player's clip and stream.
    void loadClip(const std::string& contentType = "content_image")
    {
        // Clip and stream get the same 20000 ms end. The closing "update" is dispatched by hand,
        // and callers read the overlay straight after this returns, with no clock step in between.
        auto& controller = *shown->player->controller();
        auto clip = std::make_shared<kernel::content::MediaClip>("still");
        clip->setContentType(contentType);
        clip->setDuration(20000);
        clip->setOutPoint(20000);
        controller.setMediaClipModel(clip);
        auto driver = std::make_shared<kernel::content::MediaController>(clip);
        stream = std::make_shared<kernel::content::NewContentImage>("still");
        stream->setOutPoint(20000);
        driver->setContentMedia(stream);
        controller.setController(driver);
        controller.context()->dispatchEvent(gui::controls::MediaPlayerEvent::make("update"));
    }
    const std::string& playState() const { return shown->player->controller()->context()->playState(); }
    double alpha() const { return overlay->playPause()->alpha(); }

    // Declared first, so it exists before SetUp builds anything and is destroyed after the player,
    // overlay and injector.
    test::ManualClock clock;
    std::shared_ptr<Overlay> overlay;
    std::unique_ptr<ShownPlayer> shown;
    std::unique_ptr<test::InputInjector> input;
    std::shared_ptr<kernel::content::NewContentImage> stream;
};

using TouchOverlay = OverlayTest<MobilePlayPauseImageController>;
using PlainOverlay = OverlayTest<PlayPauseImageController>;

}  // namespace

TEST_F(TouchOverlay, SitsInTheMiddleAndDimsOnItsOwnTheFirstTimeItIsAdded)
{
    ASSERT_TRUE(overlay->playPause());
    EXPECT_FALSE(overlay->added());
    auto button = overlay->button();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->styleName(), "playPauseImageButton");
    // Centred on the 640 by 360 surface, a 60 pixel button stands at (640 - 60) / 2 = 290 and (360
    // - 60) / 2 = 150.
    EXPECT_EQ(button->width(), 60);
    EXPECT_EQ(button->x(), 290);
    EXPECT_EQ(button->y(), 150);
    EXPECT_EQ(button->state(), "State_Pause");
    EXPECT_DOUBLE_EQ(alpha(), 1);

    overlay->setUsePlayPauseImage(true);
    ASSERT_TRUE(overlay->added());
    auto surface = shown->surface();
    EXPECT_EQ(overlay->playPauseBackground()->parent(), surface.get());
    // The last child is drawn on top, so the overlay lies above the media.
    EXPECT_EQ(surface->getChildIndex(overlay->playPauseBackground().get()), surface->numChildren() - 1);
    // Half of the 500 ms fade puts the opacity strictly between its ends; with the next 300 ms the
    // fade is over and the value exact.
    clock.advance(250);
    EXPECT_GT(alpha(), 0.3);
    EXPECT_LT(alpha(), 1);
    clock.advance(300);
    EXPECT_DOUBLE_EQ(alpha(), 0.3);
    // The play icon shows on the stage.
    auto frame = shown->stage->render();
    EXPECT_NE(frame->getPixel32(320, 180) & 0xFFFFFF, 0u);

    // Taken down and put up again at 0.3: no new fade.
    overlay->setUsePlayPauseImage(false);
    EXPECT_EQ(overlay->playPauseBackground()->parent(), nullptr);
    overlay->setUsePlayPauseImage(true);
    clock.advance(600);
    EXPECT_DOUBLE_EQ(alpha(), 0.3);
    // Cleaning takes the overlay down but does not use it up: it can be added again.
    overlay->clean();
    EXPECT_FALSE(overlay->added());
    overlay->setUsePlayPauseImage(true);
    EXPECT_TRUE(overlay->added());
}

TEST_F(TouchOverlay, BrightensOnMovementAndDims2000MsAfterTheLastOne)
{
    overlay->setUsePlayPauseImage(true);
    // Lets the first fade finish, so that the brightening below starts from a settled 0.3.
    clock.advance(600);
    ASSERT_DOUBLE_EQ(alpha(), 0.3);
    input->move(100, 100);
    clock.advance(FADE_END);
    EXPECT_DOUBLE_EQ(alpha(), 1);
    // Movements every second hold it bright.
    for (int i = 0; i < 4; ++i) {
        // Each move goes to a new pixel, and the 1000 ms between them stay under the 2000 ms idle
        // limit, so the wait starts over before it runs out.
        input->move(110 + i, 100);
        clock.advance(1000);
        EXPECT_DOUBLE_EQ(alpha(), 1) << i;
    }
    clock.advance(1000);  // 2000 ms after the last movement the dimming starts
    clock.advance(250);
    EXPECT_LT(alpha(), 1);
    EXPECT_GT(alpha(), 0.3);
    clock.advance(300);
    EXPECT_DOUBLE_EQ(alpha(), 0.3);

    // A movement during the dimming turns it back up from where it is.
    clock.advance(1);
    input->move(200, 200);
    clock.advance(2000);
    input->move(201, 200);
    // The idle wait of 2000 ms plus half of the 500 ms fade, so the next movement arrives in the
    // middle of the dimming.
    clock.advance(2250);
    const double midway = alpha();
    EXPECT_LT(midway, 1);
    input->move(202, 200);
    clock.advance(20);
    // A brightening that restarted from the dim end would be below midway after 20 ms.
    EXPECT_GE(alpha(), midway);
    clock.advance(FADE_END);
    EXPECT_DOUBLE_EQ(alpha(), 1);
    // Taken down, it no longer follows the pointer.
    overlay->setUsePlayPauseImage(false);
    clock.advance(3000);
    EXPECT_DOUBLE_EQ(alpha(), 0.3);
    input->move(100, 100);
    clock.advance(600);
    EXPECT_DOUBLE_EQ(alpha(), 0.3);
}

TEST_F(TouchOverlay, ATapOnTheButtonTogglesPlaybackAndTheIconFollowsThePlayState)
{
    overlay->setUsePlayPauseImage(true);
    // The stream member is still null at this point, so the play state is what can be checked.
    input->click(320, 180);  // no clip yet
    EXPECT_NE(playState(), "State_Play");

    loadClip();
    input->click(50, 50);  // the media outside the button
    EXPECT_FALSE(stream->playing());
    input->click(320, 180);
    EXPECT_TRUE(stream->playing());
    EXPECT_EQ(playState(), "State_Play");
    EXPECT_EQ(overlay->button()->state(), "State_Play");
    // The icon shows what a tap would do, not what is going on: the pause icon while playing, the
    // play icon while paused.
    EXPECT_TRUE(overlay->button()->pauseUpIcon()->visible());
    // The overlay's opacity stays with the fades.
    clock.advance(600);
    // Had the tap or the new play state brightened the overlay, it would still be bright here, 600
    // ms later.
    EXPECT_DOUBLE_EQ(alpha(), 0.3);

    // Off centre but on the button, which covers 290 to 350 across and 150 to 210 down.
    input->click(330, 190);
    EXPECT_FALSE(stream->playing());
    EXPECT_EQ(playState(), "State_Pause");
    EXPECT_EQ(overlay->button()->state(), "State_Pause");
    EXPECT_TRUE(overlay->button()->playUpIcon()->visible());
    input->click(320, 180);
    EXPECT_TRUE(stream->playing());
}

TEST_F(TouchOverlay, PressingTheButtonShowsItsPressedLook)
{
    auto button = StyleManager::instance().declaration(".playPauseImageButton");
    overlay->setUsePlayPauseImage(true);
    auto playPause = overlay->button();
    ASSERT_TRUE(playPause->upBackground());
    input->press(320, 180);
    EXPECT_FALSE(playPause->upBackground()->visible());
    // Leaving the button while still holding ends the pressed look, so the release outside has
    // nothing left to restore.
    input->move(600, 300);  // out of the button
    EXPECT_TRUE(playPause->upBackground()->visible());
    input->release(600, 300);
    EXPECT_TRUE(playPause->upBackground()->visible());
}

TEST_F(TouchOverlay, ADrawingClipHidesTheButtonUntilOtherMediaComes)
{
    overlay->setUsePlayPauseImage(true);
    loadClip("content_drawing");
    EXPECT_FALSE(overlay->button()->visible());
    EXPECT_FALSE(overlay->button()->includeInLayout());
    loadClip("content_image");
    EXPECT_TRUE(overlay->button()->visible());
    EXPECT_TRUE(overlay->button()->includeInLayout());
    loadClip("content_video");
    EXPECT_TRUE(overlay->button()->visible());
}

TEST_F(PlainOverlay, HalfShownWhileNotPlayingHiddenWhilePlayingAndTheWholeMediaTakesTaps)
{
    ASSERT_TRUE(overlay->playPause());
    EXPECT_DOUBLE_EQ(alpha(), 0.5);
    EXPECT_TRUE(overlay->showImage());
    // This picture is 40 pixels wide and high, so its centred place is (640 - 40) / 2 = 300 and
    // (360 - 40) / 2 = 160.
    EXPECT_EQ(overlay->playPause()->x(), 300);
    EXPECT_EQ(overlay->playPause()->y(), 160);
    overlay->setUsePlayPauseImage(true);
    clock.advance(600);
    // Unlike the touch overlay, this one starts no fade when it is added: after more than a fade's
    // length it is still at 0.5.
    EXPECT_DOUBLE_EQ(alpha(), 0.5);

    loadClip();
    input->click(20, 20);  // anywhere on the media
    EXPECT_TRUE(stream->playing());
    // The opacity follows the play state at once, without a clock step.
    EXPECT_DOUBLE_EQ(alpha(), 0);
    EXPECT_FALSE(overlay->showImage());
    input->click(600, 340);
    EXPECT_FALSE(stream->playing());
    EXPECT_DOUBLE_EQ(alpha(), 0.5);

    // A movement brings it to 1 and the idle timer dims it to 0.3.
    input->move(100, 100);
    clock.advance(FADE_END);
    EXPECT_DOUBLE_EQ(alpha(), 1);
    // With the 540 ms before it this makes 3140 ms since the movement, past the 2000 ms wait and
    // the 500 ms fade.
    clock.advance(2600);
    EXPECT_DOUBLE_EQ(alpha(), 0.3);

    // The tap area follows the surface.
    shown->resize(700, 400);
    // This point lies outside the former 640 by 360 surface, so the tap counts just when the tap
    // area has grown. The picture moves too, to (700 - 40) / 2 = 330.
    input->click(690, 390);
    EXPECT_TRUE(stream->playing());
    EXPECT_EQ(overlay->playPause()->x(), 330);
}

TEST_F(PlainOverlay, PreloadingHidesThePictureAndHoldsOffPlayback)
{
    overlay->setUsePlayPauseImage(true);
    loadClip();
    overlay->setPreloading(true);
    EXPECT_TRUE(overlay->preloading());
    EXPECT_DOUBLE_EQ(alpha(), 0);
    input->click(20, 20);
    EXPECT_FALSE(stream->playing());
    // A stop while preloading leaves the picture down.
    shown->player->controller()->context()->setPlayState("State_Stop");
    // Elsewhere a state that is not playing shows the picture at 0.5; preloading overrides that.
    EXPECT_DOUBLE_EQ(alpha(), 0);
    input->move(100, 100);
    clock.advance(FADE_END);
    // Preloading does not hold off the pointer's fade, which still brings the picture up to 1.
    EXPECT_DOUBLE_EQ(alpha(), 1);
    overlay->setPreloading(false);
    // The end of preloading sets the opacity for a player that is not playing, in place of the 1
    // left by the movement.
    EXPECT_DOUBLE_EQ(alpha(), 0.5);
    input->click(20, 20);
    EXPECT_TRUE(stream->playing());
}
