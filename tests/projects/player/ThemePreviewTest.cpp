/*
 * Drives a theme list, a touch player and the controller between them on a rendered stage, and
 * checks the outcome in pixels, in the shared ThemesManager and in the player's context. The main
 * fixture serves pictures and music, imports a package of grouped presets and moves virtual time
 * by hand. A tap on a row passes through the list to the controller, which sets the current theme
 * at once, while the completion event follows later. Further tests cover the row renderer, the
 * overlay bounds, the empty player's message and a load stopped by an image preview. Managers and
 * styles outlive a single test, so listeners and styles are taken out again.
 */
#include "projects/player/TouchPlayer.h"

#include "applications/cinefold/managers/ThemesFixture.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "gui/controls/PreloadingAnimatedSprite.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/content/IContentSound.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/EventTypes.h"
#include "platform/core/ObservableList.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/LabelItemRenderer.h"
#include "platform/ui/List.h"
#include "projects/cinefoldMobile/controllers/AddwellThemesController.h"
#include "projects/cinefoldMobile/views/ThemeItemRenderer.h"
#include "applications/cinefold/data/ThemeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleManager.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"
#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"

#include <gtest/gtest.h>

using gui::controls::MediaPlayerConstants;
using projects::cinefoldMobile::controllers::AddwellThemesController;
using themestest::ThemesManager;
using themestest::ThemesPackage;

namespace {

// Mid grey leaves a colour treatment room to move a channel up or down, where black or white would
// clip one direction.
const uint32_t GREY = 0xFF808080;
const uint32_t RED = 0xFFFF0000;

// The themes screen's parts on a 1280 x 720 stage: the touch player above, the theme list below, one
// controller for both, and a picture clip of 10000 ms shown in the player.
class ThemePreviewTest : public themestest::ThemesFixture {
protected:
    // The order matters: the addresses are served before anything loads them, the package is
    // imported before the controller is made so that the list is filled on construction, and the
    // completion listener comes after both so that the count starts with the first tap.
    void SetUp() override
    {
        ThemesFixture::SetUp();
        servePicture("/clip.png", themestest::pictureBytes(160, 90, 160, GREY));
        // The picture is 160 wide but coloured for 80, so the overlay reddens the left half and
        // leaves the right half to show the colour treatment alone.
        servePicture("/ovl/a.png", themestest::pictureBytes(160, 90, 80, RED));
        serveMusic("/m/1.mp3");
        ThemesPackage p;
        p.picture("RA", "ovl_a", imageBucket("/ovl/a.png"), 1600, 900);
        p.sound("RM", "music_1", audioBucket("/m/1.mp3"), 3150);
        using P = ThemesPackage;
        // One group with two unlike presets: the first has a colour, music and an overlay, the
        // second a colour alone. Their order here is the order in which taps on the group bring
        // them up.
        p.setGroups({P::node("Warm", {
            P::node("40415998", {P::colour("20;10;-30"), P::part("music", "RM"), P::part("a", "RA")}),
            P::node("7", {P::colour("-40;20;0")}),
        })});
        ASSERT_EQ(importPackage(p), "importDone");
        // The music is buffered up front, so the tests of play and pause find a stream that can
        // sound at once and need not wait for the network.
        bufferMusic();

        shown = std::make_unique<playertest::ShownTouchPlayer>(1280, 720);
        // The player takes the upper 560 of the 720 and the list the remaining 160 from y 560, so
        // a tap meant for one cannot land on the other.
        shown->player->setHeight(560);
        list = std::make_shared<platform::ui::List>();
        list->setItemRenderer(std::make_shared<platform::ui::ClassFactory>(
            "platform.ui::LabelItemRenderer", [] { return std::make_shared<platform::ui::LabelItemRenderer>(); }));
        list->setY(560);
        list->setWidth(1280);
        list->setHeight(160);
        shown->stage->addChild(list);
        controller = std::make_unique<AddwellThemesController>(list, shown->player);
        shown->controller().setIgnoreOutPoint(true);
        // Both are laid out now because the taps work from real positions, and the list needs its
        // row renderers in place before one can be asked for.
        shown->player->validateNow();
        list->validateNow();
        input = std::make_unique<test::InputInjector>(shown->stage);

        // The handle is kept because the listener captures this fixture and sits on a manager that
        // outlives it; TearDown needs the handle to take it off.
        completed = ThemesManager::getInstance().addEventListener(
            platform::core::EventTypes::COMPLETE, [this](platform::core::Event&) { ++completions; });

        // The shared picture as the player's clip, as the themes screen previews it.
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>(
            "", "clip_pic", "clip_pic", "", "content_image");
        model->setData(platform::core::Variant(
            "<image><logicalTitle>clip_pic</logicalTitle><URL>" + imageBucket("/clip.png") +
            "</URL><width>1600</width><height>900</height></image>"));
        model->setContentLoaded(true);
        auto clip = std::make_shared<kernel::content::MediaClip>("clip_pic");
        // The length is set on the clip by hand, since a still picture has no running time of its
        // own; duration and out point agree, so the whole 10000 ms is in play.
        clip->setDuration(10000);
        clip->setOutPoint(10000);
        shown->controller().initPlayer(model, clip);
        // The picture arrives asynchronously. Without this wait the first render could show an
        // empty player instead of grey.
        runUntil([this] { return shown->controller().previewImage()->isInitialized(); });
        EXPECT_FALSE(shown->context().usePreloader());
    }
    // Goes from the outside in: the listener that captures this fixture first, then the music,
    // then the controller before the player and list it was built on, and the base fixture last.
    void TearDown() override
    {
        ThemesManager::getInstance().removeEventListener(platform::core::EventTypes::COMPLETE, completed);
        ThemesManager::getInstance().cleanMusic();
        controller.reset();
        shown.reset();
        ThemesFixture::TearDown();
    }

    // Asks for the music and waits until its stream reports a length. Up to 1000 rounds alternate
    // between waiting on the condition and moving one frame, because the data comes from the
    // server while the stream may need a frame to take it in.
    void bufferMusic()
    {
        kernel::assets::AssetManager::getInstance().loadAsset("music_1");
        auto music = musicStream();
        ASSERT_TRUE(music);
        auto buffered = [&music] { return music->length() > 0; };
        for (int i = 0; i < 1000 && !buffered(); ++i)
            if (!clock.runUntil(buffered, 20))
                clock.advanceFrames(1);
        ASSERT_TRUE(buffered());
    }
    // Looks the stream up in the asset cache on each call. The result is null when nothing is
    // cached under that name or the content is not a sound, so callers check it first.
    std::shared_ptr<kernel::content::IContentSound> musicStream() const
    {
        auto asset = kernel::assets::AssetManager::getInstance().getAssetFromCache("music_1");
        return asset ? kernel::assets::AssetContent::streamAs<kernel::content::IContentSound>(asset->content()) : nullptr;
    }

    // A tap on the middle of the list's row.
    void tapRow(int index)
    {
        auto row = list->rendererAt(index);
        ASSERT_TRUE(row);
        // Half the row's size is a point in the row's own coordinates; it has to become a stage
        // point because the injector clicks on the stage.
        const auto centre = row->localToGlobal({row->width() / 2, row->height() / 2});
        input->click(centre.x, centre.y);
    }
    // The button sits in the middle of the player, and the middle of 1280 x 560 is (640, 280).
    void tapPlayPause() { input->click(640, 280); }
    // A spinner object may exist without being on display, so it counts as shown only while the
    // surface is its parent.
    bool spinnerShown() const
    {
        auto spinner = shown->surface()->spinner();
        return spinner && spinner->parent() == shown->surface().get();
    }
    // The colour a theme's filter gives to grey.
    static uint32_t treated(double id)
    {
        // One opaque pixel is enough, as the expected colour is that of a flat grey area.
        auto pixel = platform::display::BitmapData::create(1, 1, false, GREY);
        const auto filters = theme(id)->filter()->getFilters(0);
        // The pixel is both source and target, so each filter works on the result of the one
        // before it, as a chain of display filters does.
        for (const auto& filter : filters)
            pixel->applyFilter(*pixel, pixel->rect(), {0, 0}, *filter);
        return pixel->getPixel32(0, 0);
    }
    std::shared_ptr<platform::display::BitmapData> render() const { return shown->stage->render(); }
    // The count is the total since SetUp, not the number still to come: a second theme in the same
    // test waits for 2. The extra frame and the layout afterwards let the player take up the
    // finished theme before a render.
    void waitForCompletion(int count)
    {
        runUntil([this, count] { return completions >= count; });
        clock.advanceFrames(1);
        shown->player->validateNow();
    }

    std::unique_ptr<playertest::ShownTouchPlayer> shown;
    std::shared_ptr<platform::ui::List> list;
    std::unique_ptr<AddwellThemesController> controller;
    std::unique_ptr<test::InputInjector> input;
    platform::core::Listener completed;
    // Raised by the listener made in SetUp and compared by waitForCompletion; it is not set back
    // within a test.
    int completions = 0;
};

TEST_F(ThemePreviewTest, TapsOnTheListShowNoThemeThenAGroupsPresetsInTurn)
{
    // The list: the no-theme entry, then the group; filling it applied nothing.
    ASSERT_EQ(list->dataProvider()->length(), 2);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(ThemesManager::getInstance().currentTheme(), nullptr);

    // The screen shows: entry 0 is taken as chosen.
    list->dispatchEvent(platform::ui::IndexChangeEvent::make(-1, 0));
    auto picture = render();
    const uint32_t firstTreated = treated(40415998);
    const uint32_t secondTreated = treated(7);
    // If both presets gave nearly the same colour, the pixel checks below could not tell one from
    // the other, so the test stops here.
    ASSERT_FALSE(test::channelsNear(firstTreated, secondTreated, 8));
    // The clip fills its 16:9 area of the player (x 142 to 1138), untreated.
    EXPECT_TRUE(test::pixelIs(*picture, 400, 200, GREY));
    // The two sample points lie on either side of the picture's middle at x 640: 400 falls where
    // the first preset's overlay goes, 900 where it does not.
    EXPECT_TRUE(test::pixelIs(*picture, 900, 200, GREY));
    EXPECT_EQ(controller->themeId(), 0);

    // The group: its first preset; the indicator shows until the catalogue completes.
    tapRow(1);
    // The theme is current as soon as the tap is handled, although its parts are still loading;
    // the indicator checks below rely on that gap.
    EXPECT_EQ(ThemesManager::getInstance().currentTheme(), theme(40415998));
    EXPECT_TRUE(shown->context().usePreloader());
    EXPECT_TRUE(spinnerShown());
    waitForCompletion(1);
    EXPECT_FALSE(shown->context().usePreloader());
    EXPECT_FALSE(spinnerShown());
    picture = render();
    // Its overlay covers the left half of the picture in red; the rest shows the colour treatment.
    EXPECT_TRUE(test::pixelIs(*picture, 400, 200, RED));
    EXPECT_TRUE(test::pixelIs(*picture, 900, 200, firstTreated));
    EXPECT_EQ(controller->themeId(), 40415998);

    // "No theme" takes treatment and overlay away.
    tapRow(0);
    // Checked straight after the tap with no wait, because taking a theme away has nothing to
    // load.
    EXPECT_FALSE(shown->context().usePreloader());
    picture = render();
    EXPECT_TRUE(test::pixelIs(*picture, 400, 200, GREY));
    EXPECT_TRUE(test::pixelIs(*picture, 900, 200, GREY));
    EXPECT_EQ(controller->themeId(), 0);

    // The group again: its second preset, a treatment without overlays.
    tapRow(1);
    // Picking "No theme" in between did not set the group back to its first preset; the turn moves
    // on from where the group was left.
    EXPECT_EQ(ThemesManager::getInstance().currentTheme(), theme(7));
    // The first preset accounted for one completion, so this waits until the total reaches 2.
    waitForCompletion(2);
    EXPECT_FALSE(shown->context().usePreloader());
    picture = render();
    // The left sample now has the treatment too, which shows that the first preset's red overlay
    // is gone and not merely covered.
    EXPECT_TRUE(test::pixelIs(*picture, 400, 200, secondTreated));
    EXPECT_TRUE(test::pixelIs(*picture, 900, 200, secondTreated));
    EXPECT_EQ(controller->themeId(), 7);
}

TEST_F(ThemePreviewTest, TheThemeMusicFollowsPlayAndPause)
{
    tapRow(1);
    waitForCompletion(1);
    auto music = musicStream();
    ASSERT_TRUE(music);
    // A finished theme leaves its music silent while the player is not playing.
    EXPECT_FALSE(music->playing());

    tapPlayPause();
    ASSERT_EQ(shown->context().playState(), MediaPlayerConstants::STATE_PLAY);
    EXPECT_TRUE(music->playing());
    // Gives the fade time to run out; the volume is compared with its end value, so a check any
    // earlier would meet a value on the way up.
    clock.advanceFrames(40);
    EXPECT_NEAR(music->volume(), ThemesManager::MUSIC_VOLUME, 1e-9);

    tapPlayPause();
    ASSERT_EQ(shown->context().playState(), MediaPlayerConstants::STATE_PAUSE);
    // Silence is expected after the fade has run, not at the moment of the pause.
    clock.advanceFrames(40);
    EXPECT_FALSE(music->playing());

    // Playing again fades it in again; "No theme" drops it.
    tapPlayPause();
    EXPECT_TRUE(music->playing());
    tapRow(0);
    // Playback itself is not paused here: the music falls silent because its theme was removed.
    clock.advanceFrames(40);
    EXPECT_FALSE(music->playing());
}

}  // namespace

namespace {

// Sets two rows side by side, one from a plain object and one from a ThemeGroup, and checks text,
// icon position and selection frame on the laid-out renderers.
TEST(ThemeItemRenderer, ShowsTheTitlesIconAndTheLabelInCapitalsAndFramesOnlyASelectedIcon)
{
    test::ManualClock clock;
    auto& styles = platform::ui::StyleManager::instance();
    auto declaration = styles.declaration("ThemeItemRenderer");
    // The icon's style name is put together from this prefix and the title without its spaces:
    // "themeIcon" and "Warm  Glow" give "themeIconWarmGlow". The label below keeps both spaces.
    declaration->setStyle("icon", "themeIcon");
    declaration->setStyle("themeIconWarmGlow", playertest::picture("warm", 40, 30, 0xFF00FF00));
    auto stage = std::make_shared<platform::display::Stage>(400, 200);
    auto list = std::make_shared<platform::ui::List>();
    list->setItemRenderer(std::make_shared<platform::ui::ClassFactory>("projects.cinefoldMobile.views::ThemeItemRenderer",
        [] { return std::make_shared<projects::cinefoldMobile::views::ThemeItemRenderer>(); }));
    auto group = std::make_shared<applications::cinefold::data::ThemeGroup>("Warm  Glow");
    // The object has different label and title, so the test shows which is used where: the text
    // comes from "No theme", the icon lookup from "None".
    list->setDataProvider(std::make_shared<platform::core::ObservableList>(std::vector<platform::core::Variant>{
        platform::core::Variant::object({{"label", "No theme"}, {"title", "None"}}), platform::core::Variant::native(group)}));
    list->setWidth(400);
    list->setHeight(200);
    stage->addChild(list);
    list->validateNow();

    auto none = std::dynamic_pointer_cast<projects::cinefoldMobile::views::ThemeItemRenderer>(list->rendererAt(0));
    auto warm = std::dynamic_pointer_cast<projects::cinefoldMobile::views::ThemeItemRenderer>(list->rendererAt(1));
    ASSERT_TRUE(none && warm);
    EXPECT_EQ(none->labelDisplay()->text(), "NO THEME");
    EXPECT_EQ(warm->labelDisplay()->text(), "WARM  GLOW");
    // No picture for "None" here: no icon; the group's icon is centred 5 from the top, the label 7 below it.
    EXPECT_FALSE(none->iconDisplay() && none->iconDisplay()->visible());
    ASSERT_TRUE(warm->iconDisplay());
    EXPECT_DOUBLE_EQ(warm->iconDisplay()->y(), 5);
    // The icon is 40 wide, so equal margins on both sides put it at half of what the row has left
    // over.
    EXPECT_DOUBLE_EQ(warm->iconDisplay()->x(), (warm->width() - 40) / 2);
    // Icon top 5, icon height 30 and gap 7 add up to a label at y 42.
    EXPECT_DOUBLE_EQ(warm->labelDisplay()->y(), 5 + 30 + 7);

    // Samples one pixel left of the icon and halfway down its height of 30, a spot the icon does
    // not cover, so the frame's blue can be found there without the icon's green.
    auto frameAt = [&](const std::shared_ptr<projects::cinefoldMobile::views::ThemeItemRenderer>& row) {
        auto picture = stage->render();
        const auto corner = row->iconDisplay()->localToGlobal({0, 0});
        return test::pixelIs(*picture, static_cast<int>(corner.x) - 1, static_cast<int>(corner.y) + 15, 0xFF03B0F0, 60);
    };
    EXPECT_FALSE(frameAt(warm));
    list->setSelectedIndex(1);
    // The selection reaches the row's look through validation, so it has to run before the next
    // render.
    list->validateNow();
    EXPECT_TRUE(frameAt(warm));
    // The style manager is shared, and a declaration left behind would change rows made by later
    // tests.
    styles.clearStyleDeclaration("ThemeItemRenderer");
}

}  // namespace

namespace {

// Imports nothing in advance, so a test can choose whether the controller, the package or the
// player's surface comes first.
class ThemeControllerSetupTest : public themestest::ThemesFixture {};

using TouchStylesScope = playertest::TouchStyles;

// Makes the controller while no themes exist, then imports a package and expects the waiting list
// to be filled without any call on the controller.
TEST_F(ThemeControllerSetupTest, AListMadeBeforeThePackageIsFilledOnImportAndOverlayBoundsWidenToWholePixels)
{
    playertest::ShownTouchPlayer shown(640, 360);
    auto list = std::make_shared<platform::ui::List>();
    shown.stage->addChild(list);
    AddwellThemesController controller(list, shown.player);
    EXPECT_FALSE(controller.themesLoaded());
    EXPECT_EQ(list->dataProvider(), nullptr);

    ThemesPackage p;
    using P = ThemesPackage;
    // "Cool" has three presets, enough to see the turn wrap round; "Empty" covers a group with
    // nothing to apply.
    p.setGroups({P::node("Cool", {P::node("11", {P::colour("5")}), P::node("12", {P::colour("6")}),
                     P::node("13", {P::colour("7")})}),
        P::node("Empty")});
    ASSERT_EQ(importPackage(p), "importDone");
    ASSERT_TRUE(controller.themesLoaded());
    // Three entries: "No theme" and the two groups. Presets are not listed themselves.
    ASSERT_EQ(list->dataProvider()->length(), 3);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(list->dataProvider()->getItemAt(0).get("label").toString(), "No theme");
    EXPECT_EQ(ThemesManager::getInstance().currentTheme(), nullptr);

    // Three picks of the group, with other entries between, give its presets in turn, then the first again.
    auto pick = [&](int index) {
        // Sets the selection and sends the change event by hand, in place of a tap. The id can be
        // read at once, because it does not wait for the theme's parts.
        list->setSelectedIndex(index);
        list->dispatchEvent(platform::ui::IndexChangeEvent::make(-1, index));
        return controller.themeId();
    };
    EXPECT_EQ(pick(1), 11);
    EXPECT_EQ(pick(0), 0);
    EXPECT_EQ(pick(1), 12);
    EXPECT_EQ(pick(2), 0);  // a group without presets: no theme
    // With no preset there is nothing to load, so no indicator may be left waiting for a
    // completion.
    EXPECT_FALSE(shown.context().usePreloader());
    // The empty group did not use up a turn of the other: after 11 and 12 comes 13, and the pick
    // after that wraps back to 11.
    EXPECT_EQ(pick(1), 13);
    EXPECT_EQ(pick(1), 11);

    // The 16:9 picture of 321.2 x 168.9 is (10.47, 0, 300.27, 168.9): one pixel more on every side.
    shown.player->setWidth(321.2);
    shown.player->setHeight(168.9);
    shown.player->validateNow();
    const auto bounds = ThemesManager::getInstance().containerBounds();
    ASSERT_TRUE(bounds);
    // Edges go outwards to whole pixels before the extra one: left 10.47 becomes 10 and then 9,
    // right 310.73 becomes 311 and then 312, so the width is 303. The bottom edge 168.9 becomes
    // 169 and then 170, and from -1 that is a height of 171.
    EXPECT_EQ(*bounds, platform::display::geom::Rectangle(9, -1, 303, 171));
}

TEST_F(ThemeControllerSetupTest, APlayerNotYetShownIsWiredOnceItsSurfaceExists)
{
    // This test makes its player itself, without ShownTouchPlayer, so it has to set the button
    // pictures too.
    TouchStylesScope styles;
    auto player = std::make_shared<projects::cinefoldMobile::views::MobileMediaPlayer>();
    auto list = std::make_shared<platform::ui::List>();
    // The manager may still hold bounds from an earlier player; emptied here, any bounds found
    // later come from this controller.
    ThemesManager::getInstance().setContainerBounds(std::nullopt);
    AddwellThemesController controller(list, player);
    // Handing the player over is enough to give it a controller, even with no stage, but the
    // bounds have to wait for a surface.
    ASSERT_TRUE(player->controller());
    EXPECT_FALSE(ThemesManager::getInstance().containerBounds());

    auto stage = std::make_shared<platform::display::Stage>(640, 360);
    stage->addChild(player);
    player->setWidth(640);
    player->setHeight(360);
    player->validateNow();
    ASSERT_TRUE(ThemesManager::getInstance().containerBounds());
    // 640 x 360 is exactly 16:9, so the picture fills the player and the one extra pixel on each
    // side gives 642 x 362 from (-1, -1).
    EXPECT_EQ(*ThemesManager::getInstance().containerBounds(), platform::display::geom::Rectangle(-1, -1, 642, 362));
}

// Follows the message through three states: shown on a new player, hidden while the preloader is
// in use, and shown again once the player is cleaned.
TEST(TouchPlayerSurface, ShowsTheLogoAboveTheNoMediaCaptionUntilMediaComesAndAgainWhenEmptied)
{
    test::ManualClock clock;
    playertest::ShownTouchPlayer shown(640, 360);
    const auto& message = shown.surface()->message();
    ASSERT_TRUE(message);
    // Checked before the first element is fetched; the logo has to come before the caption in the
    // message.
    ASSERT_GE(message->numElements(), 2);
    auto logo = std::dynamic_pointer_cast<platform::ui::Image>(message->getElementAt(0));
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->classSource(), projects::cinefoldMobile::views::MobileMediaPlayer::NO_MEDIA_LOGO());
    EXPECT_TRUE(message->visible());

    shown.context().setUsePreloader(true);
    EXPECT_FALSE(message->visible());
    shown.context().setUsePreloader(false);
    shown.controller().clean();
    EXPECT_TRUE(message->visible());
}

}  // namespace

namespace {

class ForeignLoadTest : public themestest::ThemesFixture {};

// Keeps a sound load open, starts an image preview, and expects the load to end and its stream to
// be announced for removal under its logical name.
TEST_F(ForeignLoadTest, AnImagePreviewStopsAnotherStreamsLoadAndTakesThatStreamOffTheSurface)
{
    test::Response stalled = test::Response::text(200, std::string(4096, 'x'), "audio/mpeg");
    // The response stalls before its first body byte, so the load is sure to be still open when
    // the preview starts.
    stalled.stallAfterBodyBytes = 0;
    server().answer("GET", "/cdn/audio/slow.mp3", stalled);
    auto& assets = kernel::assets::AssetManager::getInstance();
    assets.addAssetWithParams("slow", audioBucket("/slow.mp3"), "content_sound");
    assets.loadAsset("slow");
    ASSERT_TRUE(assets.isLoading());
    ASSERT_EQ(assets.loadingLogicalName().value_or(""), "slow");

    playertest::ShownTouchPlayer shown(640, 360);
    std::vector<std::string> removed;
    // The listener writes to a local vector that is destroyed before the player, so it is removed
    // by hand at the end of the test.
    auto handle = shown.context().addEventListener(gui::controls::MediaPlayerEvent::REMOVE, [&](platform::core::Event& e) {
        removed.push_back(static_cast<gui::controls::MediaPlayerEvent&>(e).object.toString());
    });
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>(
        "", "pic", "pic", "", "content_image");
    model->setContentLoaded(true);
    // As a theme change starts the player over: foreign loads are stopped on the image path all the same.
    shown.controller().initPlayer(model, nullptr, false, false);
    // Checked with no time passing in between: the load is stopped within the initPlayer call
    // itself.
    EXPECT_FALSE(assets.isLoading());
    EXPECT_EQ(removed, std::vector<std::string>{"slow"});
    shown.context().removeEventListener(gui::controls::MediaPlayerEvent::REMOVE, handle);
}

}  // namespace
