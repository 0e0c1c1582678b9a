/*
 * Takes the theme manager through its cycle against a loopback server: importing a catalogue,
 * switching themes, colouring and overlaying a preview, fading music and laying it out as clips.
 * The fixture imports three themes and buffers the music before it subscribes, so `events` holds
 * only what follows. The order of "changed" and "complete" in that list tells whether a theme had
 * overlays to wait for. Theme 40415998 has a colour, music and two overlays, theme 7 only a
 * colour, and theme 8 a single overlay.
 */
#include "applications/cinefold/managers/ThemesFixture.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/events/ThemesEvent.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/content/IContentSound.h"
#include "kernel/content/MediaClip.h"
#include "platform/core/EventTypes.h"
#include "kernel/content/NewContentImage.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/filters/BitmapFilter.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"
#include "support/display/ImageCompare.h"

#include <cmath>

using applications::cinefold::data::ThemeDataPtr;
using applications::cinefold::events::ThemesEvent;
using themestest::ImageManager;
using themestest::ThemesManager;
using themestest::ThemesPackage;

namespace {

const uint32_t GREY = 0xFF808080;
const uint32_t RED = 0xFFFF0000;
const uint32_t BLUE = 0xFF0000FF;
const uint32_t WHITE = 0xFFFFFFFF;

class ThemesManagerTest : public themestest::ThemesFixture {
protected:
    void SetUp() override
    {
        ThemesFixture::SetUp();
        // Overlay A: its left half red, the rest clear; overlay B: all blue.
        servePicture("/ovl/a.png", themestest::pictureBytes(160, 90, 80, RED));
        servePicture("/ovl/b.png", themestest::pictureBytes(160, 90, 160, BLUE));
        servePicture("/ovl/c.png", themestest::pictureBytes(32, 18, 32, RED));
        serveMusic("/m/1.mp3");
        ThemesPackage p;
        // The declared sizes differ from the served files, such as 1600 x 900 for a 160 x 90
        // picture, but all of them are 16:9, so each overlay fits the preview bounds in the same
        // way.
        p.picture("RA", "ovl_a", imageBucket("/ovl/a.png"), 1600, 900);
        p.picture("RB", "ovl_b", imageBucket("/ovl/b.png"), 800, 450);
        p.picture("RC", "ovl_c", imageBucket("/ovl/c.png"), 320, 180);
        p.sound("RM", "music_1", audioBucket("/m/1.mp3"), 3150);
        using P = ThemesPackage;
        // The order of the parts matters: "a" is listed before "b", and the first test expects it
        // to lie on top.
        p.setGroups({P::node("Warm",
            {
                P::node("40415998",
                    {P::colour("20;10;-30"), P::part("music", "RM"), P::part("a", "RA"), P::part("b", "RB")}),
                P::node("7", {P::colour("5")}),
                P::node("8", {P::part("c", "RC")}),
            })});
        // A failed import ends SetUp here; gtest then skips the test body but still runs TearDown.
        ASSERT_EQ(importPackage(p), "importDone");
        bufferMusic();

        auto& themes = ThemesManager::getInstance();
        m_completed = themes.addEventListener(platform::core::EventTypes::COMPLETE, [this](platform::core::Event&) {
            events.push_back("complete");
        });
        m_changed = themes.addEventListener(ThemesEvent::THEMES_CHANGED, [this](platform::core::Event& e) {
            // The cast relies on THEMES_CHANGED being sent as a ThemesEvent. The entry reads like
            // "changed 8 > 7", with "none" for a null theme on either side.
            auto& changed = static_cast<ThemesEvent&>(e);
            auto id = [](const auto& theme) { return theme ? std::to_string(static_cast<long>(theme->contentItemId())) : "none"; };
            events.push_back("changed " + id(changed.oldTheme()) + " > " + id(changed.newTheme()));
        });
    }

    void TearDown() override
    {
        auto& themes = ThemesManager::getInstance();
        // Done first, while the asset manager that caches the music is still installed; the base
        // TearDown drops it.
        themes.cleanMusic();
        themes.removeEventListener(platform::core::EventTypes::COMPLETE, m_completed);
        themes.removeEventListener(ThemesEvent::THEMES_CHANGED, m_changed);
        ThemesFixture::TearDown();
    }

    // Makes the theme current and waits for its completion event.
    void load(double id)
    {
        // Cleared first, or a "complete" from an earlier load would end the wait at once. The
        // theme must not be current already, since setting the current theme again sends no event.
        events.clear();
        ThemesManager::getInstance().setCurrentTheme(theme(id));
        runUntil([this] { return std::find(events.begin(), events.end(), "complete") != events.end(); });
    }

    // Has the asset manager fetch the theme music until sound is decoded, so that loads of its theme wait
    // for the overlays alone.
    void bufferMusic()
    {
        kernel::assets::AssetManager::getInstance().loadAsset("music_1");
        auto music = musicStream();
        ASSERT_TRUE(music);
        // Each turn waits briefly for data and then advances one frame. The limit of 1000 turns
        // makes a stream that never fills end in the assertion below instead of looping forever.
        auto buffered = [&music] { return music->length() > 0; };
        // Sound streams report their progress on frames.
        for (int i = 0; i < 1000 && !buffered(); ++i)
            if (!clock.runUntil(buffered, 20))
                clock.advanceFrames(1);
        ASSERT_TRUE(buffered());
    }

    // Null when the cache has no such asset. The fade test reads volume and playing state from
    // this stream, so it has to be the very one the theme manager plays.
    std::shared_ptr<kernel::content::IContentSound> musicStream() const
    {
        auto asset = kernel::assets::AssetManager::getInstance().getAssetFromCache("music_1");
        return asset ? kernel::assets::AssetContent::streamAs<kernel::content::IContentSound>(asset->content()) : nullptr;
    }

    std::vector<std::string> events;

private:
    platform::core::Listener m_completed;
    platform::core::Listener m_changed;
};

// A preview surface: two grey filter holders side by side on top, the overlay container below them.
struct Surface {
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> sequence = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> media = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> overlays = std::make_shared<platform::display::Sprite>();

    Surface()
    {
        // The holders themselves stay at x 0 and only the grey inside is offset: `sequence` covers
        // x 0 to 200 and `media` 200 to 400, both from y 0 to 50. The test pixels (100, 25) and
        // (300, 25) are their centres.
        for (auto [holder, x] : {std::pair{sequence, 0.0}, std::pair{media, 200.0}}) {
            auto grey = std::make_shared<platform::display::Shape>();
            // beginFill takes a colour without alpha, so 0xFF808080 is masked to 0x808080.
            grey->graphics().beginFill(GREY & 0xFFFFFF);
            grey->graphics().drawRect(x, 0, 200, 50);
            grey->graphics().endFill();
            holder->addChild(grey);
            root->addChild(holder);
        }
        // Added last, so the overlays are drawn above the holders wherever the two meet.
        root->addChild(overlays);
    }

    // The holders take the colour treatment; the overlays go below them, into 400 x 240 at y 60.
    void attach(ThemesManager& themes) const
    {
        themes.setFilterContainers({sequence, media});
        themes.setSwfContainer(overlays);
        themes.setContainerBounds(platform::display::geom::Rectangle(0, 60, 400, 240));
    }

    std::shared_ptr<platform::display::BitmapData> render() const
    {
        // An opaque white canvas, so whatever nothing covers reads as WHITE in the region checks.
        auto canvas = platform::display::BitmapData::create(400, 300, false, WHITE);
        canvas->draw(*root);
        return canvas;
    }
};

TEST_F(ThemesManagerTest, AnAppliedThemeColoursBothHoldersAndStacksItsFittedOverlays)
{
    Surface surface;
    auto& themes = ThemesManager::getInstance();
    surface.attach(themes);

    load(40415998);
    // The overlays had to load, so the change was announced before the load completed.
    EXPECT_EQ(events, (std::vector<std::string>{"changed none > 40415998", "complete"}));
    EXPECT_FALSE(themes.isLoading());
    themes.applyTheme(themes.currentTheme());

    // The colour treatment as the theme's filter draws it on grey.
    auto expected = platform::display::BitmapData::create(1, 1, false, GREY);
    const auto filters = theme(40415998)->filter()->getFilters(0);
    ASSERT_EQ(filters.size(), 1u);
    expected->applyFilter(*expected, expected->rect(), {0, 0}, *filters[0]);
    const uint32_t coloured = expected->getPixel32(0, 0);
    // Makes sure the treatment visibly changes grey; otherwise the two pixel checks below would
    // also pass on untreated holders.
    ASSERT_FALSE(test::channelsNear(coloured, GREY, 8)) << test::hex(coloured);

    auto picture = surface.render();
    EXPECT_TRUE(test::pixelIs(*picture, 100, 25, coloured));
    EXPECT_TRUE(test::pixelIs(*picture, 300, 25, coloured));
    // 16:9 fitted into 400 x 240 at y 60: 400 x 225 from y 67.5. A (first) lies on top of B.
    ASSERT_EQ(surface.overlays->numChildren(), 2);
    // The child with the higher index is drawn on top, so the theme's first overlay is expected at
    // index 1.
    EXPECT_EQ(std::dynamic_pointer_cast<kernel::content::NewContentImage>(surface.overlays->getChildAt(1))->logicalName(), "ovl_a");
    // The regions stay 2 pixels clear of the seam at x 200 and of the outer edges, where scaling
    // may blend colours. Blue shows on the right because that half of A is transparent.
    EXPECT_TRUE(test::regionIs(*picture, 2, 70, 196, 220, RED));
    EXPECT_TRUE(test::regionIs(*picture, 202, 70, 196, 220, BLUE));
    // These strips lie just outside the fitted picture: y 55 to 66 above its start at 67.5, and
    // 294 to 300 below its end at 292.5.
    EXPECT_TRUE(test::regionIs(*picture, 0, 55, 400, 11, WHITE));
    EXPECT_TRUE(test::regionIs(*picture, 0, 294, 400, 6, WHITE));

    // Removing clears both holders' filters and every child of the overlay container.
    surface.overlays->addChild(std::make_shared<platform::display::Shape>());
    themes.removeTheme();
    EXPECT_TRUE(surface.sequence->filters().empty());
    EXPECT_TRUE(surface.media->filters().empty());
    EXPECT_EQ(surface.overlays->numChildren(), 0);
    picture = surface.render();
    EXPECT_TRUE(test::pixelIs(*picture, 100, 25, GREY));
    EXPECT_TRUE(test::pixelIs(*picture, 300, 25, GREY));
    EXPECT_TRUE(test::regionIs(*picture, 0, 60, 400, 240, WHITE));
}

TEST_F(ThemesManagerTest, AShowAskedForDuringALoadColoursAtOnceAndPlacesOverlaysWhenItEnds)
{
    Surface surface;
    auto& themes = ThemesManager::getInstance();
    surface.attach(themes);

    themes.setCurrentTheme(theme(8));
    EXPECT_TRUE(themes.isLoading());
    themes.applyTheme(themes.currentTheme());
    // Theme 8 declares no colour, yet applying it still puts one filter on the holder, and does so
    // before the overlay has arrived.
    EXPECT_EQ(surface.sequence->filters().size(), 1u);
    EXPECT_EQ(surface.overlays->numChildren(), 0);
    // No second applyTheme follows: the show asked for during the load has to place the overlay by
    // itself.
    runUntil([this] { return !events.empty() && events.back() == "complete"; });
    ASSERT_EQ(surface.overlays->numChildren(), 1);
    // The served file is only 32 x 18, so the overlay is scaled up to the full width of the
    // bounds.
    EXPECT_NEAR(surface.overlays->getChildAt(0)->width(), 400, 0.01);
    EXPECT_NEAR(surface.overlays->getChildAt(0)->y(), 67.5, 0.01);
}

TEST_F(ThemesManagerTest, ChangesOfTheCurrentTheme)
{
    auto& themes = ThemesManager::getInstance();
    // Nothing to load: the change completes before it is announced.
    themes.setCurrentTheme(theme(7));
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "changed none > 7"}));
    EXPECT_EQ(themes.currentThemeId(), 7);

    // The current theme again: nothing at all.
    events.clear();
    themes.setCurrentTheme(theme(7));
    // The id route must be as quiet as the object route when nothing changes.
    themes.setCurrentThemeId(7);
    EXPECT_TRUE(events.empty());

    themes.setCurrentTheme(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 7 > none"}));
    EXPECT_EQ(themes.currentThemeId(), 0);

    // An id without a theme waits for the next package; without a current theme it is the one read.
    themes.setCurrentThemeId(12345);
    EXPECT_EQ(themes.currentTheme(), nullptr);
    EXPECT_EQ(themes.currentThemeId(), 12345);
    // The lookup goes by the id passed in, so it works although no theme is current at this point.
    EXPECT_EQ(themes.getMusicForId(40415998)->logicalName(), "music_1");
}

TEST_F(ThemesManagerTest, AnEarlierThemesOverlaysDoNotCompleteALaterTheme)
{
    auto& themes = ThemesManager::getInstance();
    themes.setCurrentTheme(theme(8));
    EXPECT_TRUE(themes.isLoading());
    themes.setCurrentTheme(theme(7));
    // Theme 8 is still loading when it is replaced, so it has no "complete" of its own. The one
    // listed belongs to theme 7, which has nothing to load and therefore completes before its
    // change is announced.
    EXPECT_EQ(events, (std::vector<std::string>{"changed none > 8", "complete", "changed 8 > 7"}));
    // The first theme's overlay still arrives; it ends no load.
    runUntil([] { return ImageManager::getInstance().waitingFor("ovl_c") == 0; });
    // Gives a late event time to arrive after the overlay has; the count must still be 3.
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ThemesManagerTest, AnIdSetBeforeThePackageArrivesBecomesCurrentOnceItIsRead)
{
    // A new manager knows none of the themes that SetUp imported, so the id set below has nothing
    // to match yet. The reference is taken after the swap because the former instance is no longer
    // the installed one.
    ThemesManager::setInstance(nullptr);
    auto& themes = ThemesManager::getInstance();
    std::vector<double> seen;
    auto done = themes.addEventListener(kernel::integration::StructureImportEvent::IMPORT_DONE,
        [&](platform::core::Event&) { seen.push_back(themes.currentTheme() ? themes.currentTheme()->contentItemId() : 0); });
    themes.setCurrentThemeId(40415998);
    EXPECT_EQ(themes.currentTheme(), nullptr);

    ThemesPackage p;
    p.picture("RC", "ovl_c", imageBucket("/ovl/c.png"), 320, 180);
    p.setGroups({ThemesPackage::node("G", {ThemesPackage::node("40415998", {ThemesPackage::part("c", "RC")})})});
    ASSERT_EQ(importPackage(p), "importDone");
    ASSERT_TRUE(themes.currentTheme());
    EXPECT_EQ(themes.currentTheme()->contentItemId(), 40415998);
    EXPECT_EQ(seen, std::vector<double>{0});  // listeners of the import see the groups first
    // Becoming current through the import starts the overlay load, just as setCurrentTheme does.
    EXPECT_TRUE(themes.isLoading());

    // A package without that theme leaves none current and forgets the id.
    p.setGroups({ThemesPackage::node("G", {ThemesPackage::node("9", {})})});
    ASSERT_EQ(importPackage(p), "importDone");
    EXPECT_EQ(themes.currentTheme(), nullptr);
    // The id is not kept waiting for yet another package, unlike one set by hand without a
    // matching theme.
    EXPECT_EQ(themes.currentThemeId(), 0);
    themes.removeEventListener(kernel::integration::StructureImportEvent::IMPORT_DONE, done);
}

TEST_F(ThemesManagerTest, MusicFadesInAndOutFrameByFrame)
{
    auto& themes = ThemesManager::getInstance();
    load(40415998);
    auto music = musicStream();
    ASSERT_TRUE(music);
    EXPECT_GT(music->length(), 0);

    // Entry i is the volume after i + 1 frames, so in[19] below is read on the twentieth.
    auto fade = [&](int frames) {
        std::vector<double> volumes;
        for (int i = 0; i < frames; ++i) {
            clock.advanceFrames(1);
            volumes.push_back(music->volume());
        }
        return volumes;
    };
    themes.setCurrentPosition(0);
    themes.playMusic();
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(music->volume(), 0);
    const auto in = fade(21);
    // The values fit a steady step of about 0.0392 shown in hundredths: six steps make 0.235, read
    // as 0.24, and seven make 0.274, read as 0.27.
    EXPECT_EQ(std::vector<double>(in.begin(), in.begin() + 8),
        (std::vector<double>{0.04, 0.08, 0.12, 0.16, 0.2, 0.24, 0.27, 0.31}));
    EXPECT_EQ(in[18], 0.74);
    EXPECT_EQ(in[19], 0.75);  // 0.78 is held at 0.75, and the fade ends
    EXPECT_EQ(in[20], 0.75);

    themes.pauseMusic();
    // Pausing starts a fade instead of cutting the sound; the stream is expected to have stopped
    // by the fifteenth frame, when the volume reaches 0.
    const auto out = fade(15);
    EXPECT_EQ(std::vector<double>(out.begin(), out.begin() + 4), (std::vector<double>{0.7, 0.64, 0.59, 0.53}));
    EXPECT_EQ(out[13], 0.03);
    EXPECT_EQ(out[14], 0);
    EXPECT_FALSE(music->playing());

    // A pause during a fade-in turns it round from where it stands.
    themes.playMusic();
    fade(3);
    // Set by hand to give the turn a round starting point: eight steps of 0.05 take 0.4 down to 0.
    // The fade-out therefore has to start from the stream's own volume and not from the 0.75
    // ceiling.
    music->setVolume(0.4);
    themes.pauseMusic();
    EXPECT_EQ(fade(8), (std::vector<double>{0.35, 0.3, 0.25, 0.2, 0.15, 0.1, 0.05, 0}));
    EXPECT_FALSE(music->playing());
}

class MusicClipsTest : public ThemesManagerTest {
protected:
    void SetUp() override
    {
        ThemesManagerTest::SetUp();
        // The flag is static and would stay false for clips in later tests, so TearDown sets it
        // back to true.
        kernel::content::MediaClip::CORRECT_POSITION = false;
    }
    void TearDown() override
    {
        kernel::content::MediaClip::CORRECT_POSITION = true;
        ThemesManagerTest::TearDown();
    }
    // The music of theme 40415998 lasts `ms`.
    void musicLasts(uint32_t ms)
    {
        // Overrides the length held by the sound model, whatever the served file contains. The
        // model must already exist, which the fixture's import takes care of.
        kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SoundModel>("music_1")->setDuration(ms);
    }
};

TEST_F(MusicClipsTest, TheMusicRepeatsOverTheMovieAndFadesAtItsEnd)
{
    struct Case {
        uint32_t movie, music;
        std::vector<std::vector<uint32_t>> clips;  // start, out point
        // Counted from the start of the last clip, not from the start of the movie.
        uint32_t fadeFrom;
    };
    // The last clip takes what remains: 25000 over 10000 gives two full clips and one of 5000,
    // while 20000 divides evenly and gives no empty third. The fade starts 1000 before that clip's
    // end, so at 9000 or 4000; the 500 ms clip is shorter than that and fades from its middle,
    // 250.
    const Case cases[] = {
        {30000, 10000, {{0, 10000}, {10000, 10000}, {20000, 10000}}, 9000},
        {25000, 10000, {{0, 10000}, {10000, 10000}, {20000, 5000}}, 4000},
        {20000, 10000, {{0, 10000}, {10000, 10000}}, 9000},
        {0, 10000, {{0, 5000}}, 4000},  // a movie of length 0 keeps 5000 ms of music
        {500, 10000, {{0, 500}}, 250},
    };
    auto& themes = ThemesManager::getInstance();
    for (const auto& c : cases) {
        musicLasts(c.music);
        const auto clips = themes.createMusicClips(40415998, c.movie);
        std::vector<std::vector<uint32_t>> laid;
        for (const auto& clip : clips) {
            laid.push_back({clip->startTime(), clip->outPoint()});
            EXPECT_EQ(clip->logicalName(), "music_1");
            EXPECT_EQ(clip->layerType(), "AUDIO_LAYER");
            EXPECT_EQ(clip->inPoint(), 0u);
        }
        EXPECT_EQ(laid, c.clips) << c.movie;
        ASSERT_FALSE(clips.empty());
        // The three points hold full volume from 0 to the start of the fade, then fall to 0 at the
        // clip's out point.
        auto points = clips.back()->graphPoints();
        ASSERT_EQ(points.size(), 3u);
        EXPECT_EQ(points[0]->x, 0);
        EXPECT_EQ(points[0]->y, 1);
        EXPECT_EQ(points[1]->x, c.fadeFrom) << c.movie;
        EXPECT_EQ(points[1]->y, 1);
        EXPECT_EQ(points[2]->x, c.clips.back()[1]);
        EXPECT_EQ(points[2]->y, 0);
        // Runs over all clips but the last: those end where the next begins, so they carry two
        // points and no fade.
        for (std::size_t i = 0; i + 1 < clips.size(); ++i)
            EXPECT_EQ(clips[i]->graphPoints().size(), 2u);
    }
}

TEST_F(MusicClipsTest, NoClipsWithoutMusicOfSomeLength)
{
    auto& themes = ThemesManager::getInstance();
    EXPECT_TRUE(themes.createMusicClips(7, 30000).empty());      // no music
    EXPECT_TRUE(themes.createMusicClips(999, 30000).empty());    // no theme
    musicLasts(0);
    EXPECT_TRUE(themes.createMusicClips(40415998, 30000).empty());  // nothing to repeat
    // The 5000 ms kept for a movie of length 0 applies only when the music has a length; here the
    // result stays empty.
    EXPECT_TRUE(themes.createMusicClips(40415998, 0).empty());
}

TEST_F(ThemesManagerTest, TheThemeMusicLayer)
{
    // No theme is current here, so the layer and its settings do not depend on one.
    auto layer = ThemesManager::getInstance().createMusicLayer();
    EXPECT_EQ(layer->type(), "AUDIO_LAYER");
    // The general type is the same as for the music clips, and the precise type is what sets this
    // layer apart.
    EXPECT_EQ(layer->preciseType(), "THEME_AUDIO_LAYER");
    EXPECT_EQ(layer->label(), "*ThemeAudioLayer*");
    EXPECT_TRUE(layer->overlapping());
    EXPECT_TRUE(layer->hasSound());
    EXPECT_EQ(layer->volume(), 100u);
    EXPECT_FALSE(layer->mute());
    EXPECT_FALSE(layer->solo());
    EXPECT_EQ(layer->color(), 0);
    EXPECT_FALSE(layer->lock());
    EXPECT_FALSE(layer->allowDelete());
    EXPECT_FALSE(layer->collapsed());
}

}  // namespace
