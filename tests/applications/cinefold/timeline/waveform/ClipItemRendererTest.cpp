/*
 * Drives a timeline clip renderer against a loopback server, a fake tracks view and a display
 * stage, and checks it through its state, the requests it causes and the pixels it draws. The
 * fixture points process-wide singletons at the test server, and its helpers build a clip, put a
 * renderer for it on the track, wait for waveform loads and take a picture of the stage. Rendering
 * is deferred, so after changing a renderer a test runs the clock's deferred work before it looks
 * at pixels. Times are in milliseconds and the scale is fixed at 100 px a second, so 4000 ms gives
 * a 400 px clip.
 */
#include "applications/cinefold/controls/levelLine/LevelLine.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/gui/timeline/SimpleArrowButton.h"
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "applications/cinefold/itemRenderer/SMILItemRendererProxy.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/common/gui/waveform/PictureAddress.h"
#include "applications/common/gui/waveform/Waveform.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/PropertyGraph.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Services.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ContextMenuEvent.h"
#include "platform/ui/ContextMenuItem.h"
#include "platform/ui/ContextMenuManager.h"
#include "platform/ui/StyleableTextField.h"

#include "WaveformFixtures.h"
#include "applications/cms/support/TestCMSRoot.h"
#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/server/LoopbackTest.h"

#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::controls::levelLine::LevelLine;
using applications::cinefold::data::ModelLocator;
using applications::cinefold::itemRenderer::ClipItemRenderer;
using applications::cinefold::itemRenderer::SMILItemRendererProxy;
using applications::common::gui::waveform::PictureAddress;
using applications::common::gui::waveform::Waveform;
using foundation::utils::logging::CustomLogger;
using gui::controls::itemRenderers::AbstractItemRenderer;
using gui::utils::AdvancedCursorManager;
using kernel::content::MediaClip;
using kernel::content::PropertyGraph;
using kernel::contentModels::ContentModelLoader;
using kernel::events::MediaClipEvent;
using platform::display::BitmapData;
using Points = std::vector<std::shared_ptr<platform::display::geom::Point>>;
using namespace waveformtest;

constexpr double VIEWER_WIDTH = 1000;  // at zoom 100: 100 px a second
constexpr double HEIGHT = 60;

// Builds envelope points from pairs of time in milliseconds and level, as in {3000, 0.3}. Each
// pair becomes its own heap object, so two calls never share points even when their numbers agree;
// tests that compare pointers can rely on that.
Points pointsOf(std::initializer_list<std::pair<double, double>> pairs)
{
    Points points;
    for (const auto& [x, y] : pairs)
        points.push_back(std::make_shared<platform::display::geom::Point>(x, y));
    return points;
}

// The tracks view as a clip renderer sees it: records the envelope edits and edit requests.
class RecordingViewer : public platform::core::EventDispatcher,
                        public applications::cinefold::timeline::ITimelineResourceViewer {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(EventDispatcher)

    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return nullptr; }
    double viewerWidth() const override { return VIEWER_WIDTH; }
    void updateControlPoints(const MediaClipPtr& clip, const Points& newPoints, const Points& oldPoints) override
    {
        // The vectors are copied but their elements are shared pointers, so a recorded edit still
        // refers to the very point objects it was handed. The envelope test uses this to tell a
        // copied point from the clip's own.
        edits.push_back({clip, newPoints, oldPoints});
    }
    void onEditClip() override { ++editRequests; }
    // Only the position is kept. The trim test needs no more than proof that a drag reports to the
    // tracks view at all.
    void updateTrackBar(const MediaClipPtr&, int32_t position, int32_t) override { positions.push_back(position); }

    struct Edit {
        MediaClipPtr clip;
        Points newPoints;
        Points oldPoints;
    };
    std::vector<Edit> edits;
    std::vector<int32_t> positions;
    int editRequests = 0;
};

class ClipItemRendererTest : public nettest::LoopbackTest {
protected:
    // Prepares the process-wide state before any renderer exists, because clips and renderers read
    // the host name, zoom and root from statics and singletons rather than from arguments.
    void SetUp() override
    {
        LoopbackTest::SetUp();
        // Dropping the logger comes before adding the target. In the other order the recording
        // target would go away with the old instance and the message count in the reload test
        // would stay at zero.
        CustomLogger::setInstance(nullptr);
        log = std::make_shared<RecordingTarget>();
        CustomLogger::getInstance().addTarget(log);
        // Both host names lead to the loopback server, so a relative address such as
        // "sounds/wave.png" ends up as a request for /static/sounds/wave.png that a test can
        // answer and count.
        ContentModelLoader::setHostName(server().baseUrl());
        AbstractItemRenderer::hostName = server().baseUrl();
        AdvancedCursorManager::setInstance(nullptr);
        auto& locator = ModelLocator::getInstance();
        locator.setZoom(100);
        // Together with the zoom this fixes the scale: 1000 px of view for 1,000,000 ms is 1 px a
        // second, and zoom 100 makes that 100 px a second. Nearly every pixel number in the tests
        // depends on it.
        locator.setNumMiliSeconds(static_cast<uint32_t>(VIEWER_WIDTH * 1000));
        context->initialize();
        root->setContext(context);
        // The former root is kept so that TearDown can put it back for tests that run later in the
        // same process.
        previousRoot = applications::cms::CMSApplication::setRoot(root);
        stage->addChild(track);
        // The track sits at (20, 20), which is why stage coordinates in the tests are written as
        // 20 plus a position inside the clip. The margin also leaves black pixels around a clip to
        // compare against.
        track->setX(20);
        track->setY(20);
    }
    // Undoes the shared state while the server still exists and leaves the base class for last,
    // the mirror image of SetUp. A host name left behind would send later tests to a server that
    // is gone.
    void TearDown() override
    {
        applications::cms::CMSApplication::setRoot(previousRoot);
        ContentModelLoader::setHostName("");
        AbstractItemRenderer::hostName.clear();
        AdvancedCursorManager::setInstance(nullptr);
        platform::ui::ContextMenuManager::instance().reset();
        CustomLogger::setInstance(nullptr);
        LoopbackTest::TearDown();
    }

    // The in and out points mark the part that plays and the duration is that of the whole medium,
    // so a clip's width comes from outPoint minus inPoint. With 15000, 21000 and 60000 the clip is
    // 600 px wide while its sound would fill 6000 px. Every clip gets the same content id and the
    // label "Sound", whatever its layer.
    std::shared_ptr<MediaClip> makeClip(uint32_t inPoint, uint32_t outPoint, double duration, std::string layerType)
    {
        auto clip = std::make_shared<MediaClip>("content_sound_1");
        clip->setDuration(duration);
        clip->setOutPoint(outPoint);
        clip->setInPoint(inPoint);
        clip->setLabel("Sound");
        clip->setLayerType(std::move(layerType));
        return clip;
    }
    // Gives back a renderer that is already on the track, bound to its clip, sized and laid out.
    // It stays at x 0, so a test making several must move them or remove each one before the next,
    // or they cover one another in a picture.
    std::shared_ptr<ClipItemRenderer> rendererFor(const std::shared_ptr<MediaClip>& clip)
    {
        auto renderer = std::make_shared<ClipItemRenderer>();
        track->addChild(renderer);
        // The data item receives the viewer as a plain pointer; the fixture's own member is what
        // keeps the viewer alive during the test.
        renderer->setData(platform::core::Variant::native(std::make_shared<kernel::dataModel::DataItem>(viewer.get(), clip)));
        // The width is read from the renderer after setData, since it follows from the clip's
        // length and the current scale.
        renderer->setExplicitWidth(renderer->clipWidth());
        renderer->setExplicitHeight(HEIGHT);
        // Carries out the layout that the setters only scheduled. A later change of colour,
        // selection or thumbnail needs another run of its own.
        clock.runDeferred();
        return renderer;
    }
    // Draws the stage onto opaque black. A pixel nobody painted therefore reads 0xFF000000, and a
    // half transparent fill comes out at half its channel values.
    std::shared_ptr<BitmapData> shot()
    {
        auto image = BitmapData::create(static_cast<int>(stage->stageWidth()), static_cast<int>(stage->stageHeight()),
            false, 0xFF000000);
        image->draw(*stage);
        return image;
    }
    // Waits for one more outcome than had been counted on entry. An event heard before the call
    // does not end the wait, so call this after starting a load and before its result can arrive.
    // The caller's listener must increase the same counter that is passed in.
    void waitForStrip(int& heard)
    {
        const int before = heard;
        clock.runDeferred();
        runUntil([&] { return heard > before; });
        // The outcome may schedule further drawing or a reload, so deferred work runs once more
        // before the caller looks at the result.
        clock.runDeferred();
    }

    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1500, 200);
    std::shared_ptr<platform::display::Sprite> track = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<RecordingViewer> viewer = std::make_shared<RecordingViewer>();
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    std::shared_ptr<cmstest::Workspace> context = std::make_shared<cmstest::Workspace>();
    applications::cms::ICMSApplicationPtr previousRoot;
    std::shared_ptr<RecordingTarget> log;
    // Members are initialised in the order of their declaration, so this one has to stay below the
    // stage it is built from.
    test::InputInjector input{stage};
};

// True when red exceeds both green and blue by more than 40. The strip is drawn at alpha 0.7 over
// a coloured background, so its bands are told apart by their leading channel and not by an exact
// colour: 0xC04040 passes, 0x605040 does not.
bool reddish(uint32_t argb)
{
    return ((argb >> 16) & 0xFF) > ((argb >> 8) & 0xFF) + 40 && ((argb >> 16) & 0xFF) > (argb & 0xFF) + 40;
}
bool greenish(uint32_t argb)
{
    return ((argb >> 8) & 0xFF) > ((argb >> 16) & 0xFF) + 40 && ((argb >> 8) & 0xFF) > (argb & 0xFF) + 40;
}

}  // namespace

TEST_F(ClipItemRendererTest, TheWaveformStripShowsTheWholeMediumShiftedByTheInPointInsideTheOutline)
{
    server().answer("GET", "/static/sounds/wave.png", pngResponse(bandedPicture()));
    // 60 s of sound at 100 px a second, of which the clip plays 15 s to 21 s.
    auto clip = makeClip(15000, 21000, 60000, "AUDIO_LAYER");
    auto renderer = rendererFor(clip);
    renderer->setBackgroundColor(0x202020);
    int loaded = 0;
    renderer->waveform()->addEventListener(platform::core::EventTypes::COMPLETE, [&](auto&) { ++loaded; });
    renderer->loadWaveForm("sounds/wave.png");
    waitForStrip(loaded);

    const auto& strip = *renderer->waveform();
    EXPECT_EQ(renderer->width(), 600);
    // The strip covers the whole 60 s medium, not just the 6 s that play, and is moved left by the
    // in point: 15 s at 100 px a second gives x -1500. The renderer's outline then shows only the
    // stretch from 1500 to 2100.
    EXPECT_EQ(strip.width(), 6000);
    EXPECT_EQ(strip.height(), HEIGHT);
    EXPECT_EQ(strip.x(), -1500);
    EXPECT_EQ(strip.bitmaps().size(), 3u);
    EXPECT_DOUBLE_EQ(strip.alpha(), 0.7);

    // Through the renderer at (20, 20): x 100 of the clip is x 1600 of the medium (red), x 550 is 2050 (green).
    const auto image = shot();
    EXPECT_TRUE(reddish(image->getPixel32(20 + 100, 20 + 30))) << test::hex(image->getPixel32(120, 50));
    EXPECT_TRUE(greenish(image->getPixel32(20 + 550, 20 + 30))) << test::hex(image->getPixel32(570, 50));
    // The outline: nothing outside the rounded corners, nor in the last column, nor beyond the clip.
    EXPECT_TRUE(test::pixelIs(*image, 20, 20, 0xFF000000, 0));
    EXPECT_TRUE(test::pixelIs(*image, 20 + 599, 20 + 30, 0xFF000000, 0));
    EXPECT_TRUE(test::pixelIs(*image, 20 + 620, 20 + 30, 0xFF000000, 0));
    // The counterpart of the corner check: 6 px in from both edges lies inside the rounding and
    // must be painted. Without it, a renderer that drew nothing would satisfy the three checks for
    // black.
    EXPECT_FALSE(test::pixelIs(*image, 20 + 6, 20 + 6, 0xFF000000, 0));
}

TEST_F(ClipItemRendererTest, AMissingWaveformIsReloadedAtMostFiveTimesThenSaysSoAndASuccessResetsTheCount)
{
    server().answer("GET", "/static/missing.png", test::Response::notFound());
    auto clip = makeClip(0, 5000, 5000, "AUDIO_LAYER");
    clip->setReloadThumbnail(true);
    auto renderer = rendererFor(clip);
    int failed = 0;
    renderer->waveform()->addEventListener(platform::core::ErrorEvent::IO_FAILURE, [&](auto&) { ++failed; });
    renderer->loadWaveForm("missing.png");
    waitForStrip(failed);
    // At the top of each pass a load has just failed and the next reload is already counted but
    // not yet sent. In pass 1 the attempts are 1 and the server has seen one request; the second
    // goes out only when the clock reaches 2000 ms.
    for (int reload = 1; reload <= 5; ++reload) {
        SCOPED_TRACE(reload);
        EXPECT_EQ(renderer->reloadingAttempts(), reload);
        // Stops one millisecond short of the delay, so the request count shows that the reload
        // does not start early; the next advance of 1 then sets it off.
        clock.advance(1999);
        EXPECT_EQ(requestsFor("/static/missing.png"), static_cast<std::size_t>(reload)) << "not before 2000 ms";
        clock.advance(1);
        waitForStrip(failed);
    }
    EXPECT_EQ(requestsFor("/static/missing.png"), 6u) << "the first load and five reloads";
    clock.advance(10000);
    // The condition never holds, so this waits out its full limit and gives a stray sixth reload
    // the chance to reach the server before the requests are counted again.
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(requestsFor("/static/missing.png"), 6u);
    EXPECT_EQ(log->count("No waveform after 5 reloads"), 1);
    EXPECT_TRUE(renderer->waveform()->bitmaps().empty());
    // Giving up leaves the clip's flag set; only the successful load further down clears it.
    EXPECT_TRUE(clip->reloadThumbnail());

    // Two failures, then the picture: the flag is cleared and the count starts again.
    server().answer("GET", "/static/late.png",
        std::vector<test::Response>{test::Response::notFound(), test::Response::notFound(), pngResponse(bandedPicture())});
    auto other = makeClip(0, 5000, 5000, "AUDIO_LAYER");
    other->setReloadThumbnail(true);
    auto second = rendererFor(other);
    int outcomes = 0;
    second->waveform()->addEventListener(platform::core::ErrorEvent::IO_FAILURE, [&](auto&) { ++outcomes; });
    second->waveform()->addEventListener(platform::core::EventTypes::COMPLETE, [&](auto&) { ++outcomes; });
    second->loadWaveForm("late.png");
    // The first two passes hear a failure and let the 2000 ms delay run out; the third hears the
    // picture arrive. Its extra 2000 ms would bring out a reload still pending after the success.
    for (int load = 0; load < 3; ++load) {
        waitForStrip(outcomes);
        clock.advance(2000);
    }
    EXPECT_EQ(requestsFor("/static/late.png"), 3u);
    EXPECT_FALSE(other->reloadThumbnail());
    EXPECT_EQ(second->reloadingAttempts(), 0);
    EXPECT_EQ(second->waveform()->bitmaps().size(), 1u);

    // A clip that asks for no reloads gets none; a refused address neither reaches the server.
    auto plain = rendererFor(makeClip(0, 5000, 5000, "AUDIO_LAYER"));
    int plainFailed = 0;
    plain->waveform()->addEventListener(platform::core::ErrorEvent::IO_FAILURE, [&](auto&) { ++plainFailed; });
    plain->loadWaveForm("http://evil.example.com/wave.png");
    waitForStrip(plainFailed);
    clock.advance(4000);
    EXPECT_EQ(plain->reloadingAttempts(), 0);
    // Six requests for the missing picture and three for the late one make nine, so the last
    // address added none, although its failure was reported to the listener.
    EXPECT_EQ(server().requestCount(), 9u);
}

TEST_F(ClipItemRendererTest, EnvelopeEditsGoToTheTracksViewOnceAndTheClipsChangesReachTheLine)
{
    std::vector<platform::core::Variant> announced;
    // The listener has to be in place before the renderer is made, because the level line is
    // announced while the renderer receives its data inside rendererFor.
    auto proxyListener = SMILItemRendererProxy::getInstance().addEventListener(
        ClipItemRenderer::LEVEL_CONTROL_ADDED, [&](platform::core::Event& event) {
            announced.push_back(static_cast<foundation::utils::BasicEvent&>(event).detail());
        });
    auto clip = makeClip(0, 10000, 10000, "AUDIO_LAYER");
    clip->setPropertyGraph(std::make_shared<PropertyGraph>(0, 10000, pointsOf({{0, 0.5}, {10000, 0.5}})));
    auto renderer = rendererFor(clip);
    ASSERT_TRUE(renderer->levelLine());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].asNative<LevelLine>(), renderer->levelLine());
    const auto& line = *renderer->levelLine();
    EXPECT_TRUE(line.visible());
    // The line is inset by 2 px on each side of the 1000 px clip, which leaves 996 by 56. Its time
    // axis still covers the full 10000 ms.
    EXPECT_EQ(line.x(), 2);
    EXPECT_EQ(line.width(), 996);
    EXPECT_EQ(line.height(), HEIGHT - 4);
    EXPECT_EQ(line.x2(), 10000);

    int clipEvents = 0;
    clip->addEventListener(MediaClipEvent::UPDATE_GRAPH_POINTS_EVENT, [&](auto&) { ++clipEvents; });
    // A press on the line at a quarter of its width adds a point; the release records the edit.
    input.press(20 + 2 + 249, 20 + 2 + 28);
    // Press and release at the same spot make one edit. 249 is a quarter of 996, and 28 is half of
    // the line's height of 56, which is where a level of 0.5 runs; away from the line the press
    // would not test adding a point.
    input.release(20 + 2 + 249, 20 + 2 + 28);
    ASSERT_EQ(viewer->edits.size(), 1u);
    EXPECT_EQ(viewer->edits[0].clip, clip);
    EXPECT_EQ(viewer->edits[0].newPoints.size(), 3u);
    ASSERT_EQ(viewer->edits[0].oldPoints.size(), 2u);
    // This compares addresses, not coordinates. Old points that were the clip's own objects would
    // change along with the clip and be of no use for an undo.
    EXPECT_NE(viewer->edits[0].oldPoints[0], clip->propertyGraph()->graphPoints()->at(0)) << "a copy of the points";
    EXPECT_EQ(clipEvents, 1);
    EXPECT_EQ(line.logicalPoints().size(), 3u) << "its own announcement does not reload the line";

    // An undo writes the clip's points: the line follows them.
    clip->setGraphPoints(pointsOf({{0, 1}, {10000, 1}}));
    // Here the change comes from the clip and not from the line, so the line must reload: three
    // points become two. The edit above checks the opposite direction.
    EXPECT_EQ(line.logicalPoints().size(), 2u);
    EXPECT_EQ(line.logicalPoints()[0]->y, 1);

    // Locking locks the line and switches both handles to their limit pictures.
    clip->setIsLocked(true);
    EXPECT_TRUE(line.locked());
    EXPECT_FALSE(renderer->leftArrow()->showArrow());
    EXPECT_FALSE(renderer->rightArrow()->showArrow());
    clip->setIsLocked(false);
    EXPECT_FALSE(line.locked());
    EXPECT_TRUE(renderer->rightArrow()->showArrow());

    // A clip without an envelope: no line, no announcement, for the rest of the renderer's life.
    auto bare = makeClip(0, 4000, 4000, "AUDIO_LAYER");
    bare->setPropertyGraph(nullptr);
    renderer->setData(
        platform::core::Variant::native(std::make_shared<kernel::dataModel::DataItem>(viewer.get(), bare)));
    EXPECT_FALSE(renderer->levelLine());
    // Going back to the clip that does have an envelope does not bring the line back, and the
    // count of announcements stays at one.
    renderer->setData(platform::core::Variant::native(std::make_shared<kernel::dataModel::DataItem>(viewer.get(), clip)));
    EXPECT_FALSE(renderer->levelLine());
    EXPECT_EQ(announced.size(), 1u);
    // The proxy is shared and outlives this test, while the listener writes to a local vector
    // through a reference. Left registered, it would write to a dead object when a later test's
    // renderer announces its line.
    SMILItemRendererProxy::getInstance().removeEventListener(ClipItemRenderer::LEVEL_CONTROL_ADDED, proxyListener);
}

TEST_F(ClipItemRendererTest, ATrimPutsTheLineInItsResizeModeHoldsTheStripAndEmptiesTheMenuUntilTheRelease)
{
    server().answer("GET", "/static/wave.png", pngResponse(bandedPicture()));
    auto clip = makeClip(0, 5000, 10000, "AUDIO_LAYER");
    clip->setPropertyGraph(std::make_shared<PropertyGraph>(0, 10000, pointsOf({{0, 1}, {10000, 1}})));
    auto renderer = rendererFor(clip);
    int loaded = 0;
    renderer->waveform()->addEventListener(platform::core::EventTypes::COMPLETE, [&](auto&) { ++loaded; });
    renderer->loadWaveForm("wave.png");
    waitForStrip(loaded);
    renderer->setSelected(true);
    clock.runDeferred();
    const auto& line = *renderer->levelLine();

    // The right handle lies at the renderer's right edge (20 + 500 - 46 .. 20 + 500 - 1).
    input.rollOver(20 + 480, 20 + 30);
    input.press(20 + 480, 20 + 30);
    // The checks that follow only mean something during a trim, so the test stops here if the
    // press missed the handle.
    ASSERT_TRUE(renderer->isTrimming());
    EXPECT_EQ(line.resizeMode(), LevelLine::RESIZE_LAST);
    EXPECT_TRUE(line.locked());
    EXPECT_FALSE(renderer->waveform()->capturingEnabled());
    EXPECT_TRUE(renderer->contextMenu()->customItems().empty());

    input.move(20 + 380, 20 + 30);
    // The hover mode is taken away by hand in the middle of the drag. The check after the release
    // can then pass only if the release itself puts the mode back.
    AdvancedCursorManager::instance().removeMode(AdvancedCursorManager::HOVER);
    EXPECT_FALSE(viewer->positions.empty());
    input.release(20 + 380, 20 + 30);
    EXPECT_FALSE(renderer->isTrimming());
    EXPECT_EQ(line.resizeMode(), LevelLine::RESIZE_NONE);
    EXPECT_FALSE(line.locked());
    EXPECT_TRUE(line.visible());
    EXPECT_TRUE(renderer->waveform()->capturingEnabled());
    EXPECT_EQ(renderer->contextMenu()->customItems(), renderer->contextMenuItems());
    EXPECT_TRUE(AdvancedCursorManager::instance().mode() & AdvancedCursorManager::HOVER)
        << "released over the renderer: the hover cursor is back";

    // Released elsewhere: the hover cursor stays away.
    input.press(20 + 330, 20 + 30);
    input.move(20 + 300, 150);
    input.move(20 + 700, 150);
    // Cleared again just before the release, this time with the pointer at y 150, below the
    // track's clip, so a hover mode found afterwards would have been set by the release.
    AdvancedCursorManager::instance().removeMode(AdvancedCursorManager::HOVER);
    input.release(20 + 700, 150);
    EXPECT_FALSE(renderer->isTrimming());
    EXPECT_FALSE(AdvancedCursorManager::instance().mode() & AdvancedCursorManager::HOVER);
    input.rollOver(20 + 330, 20 + 30);

    // A locked clip's handle changes none of the three.
    clip->setIsLocked(true);
    input.press(20 + 480, 20 + 30);
    EXPECT_FALSE(renderer->isTrimming());
    EXPECT_EQ(line.resizeMode(), LevelLine::RESIZE_NONE);
    EXPECT_TRUE(renderer->waveform()->capturingEnabled());
    EXPECT_EQ(renderer->contextMenu()->customItems().size(), 2u);
    input.release(20 + 480, 20 + 30);
}

TEST_F(ClipItemRendererTest, ColoursAFillAGradientForTransitionsAndTheEnvelopesHighlight)
{
    // The cases close in on the point where a background counts as too dark for its own highlight.
    // With 2 in every channel it is replaced by 0x999999, yet a single channel of 3 is enough to
    // keep the colour.
    struct ColourCase {
        uint32_t background;
        uint32_t highlight;
    } colours[] = {{0x336699, 0x336699}, {0x020202, 0x999999}, {0x000000, 0x999999}, {0x030000, 0x030000}};
    for (const auto& c : colours) {
        // Darkening by 60 % keeps 40 % of each channel and drops the fraction: 0x33 is 51, giving
        // 20.4 and so 0x14; 102 gives 40 (0x28) and 153 gives 61 (0x3D).
        EXPECT_EQ(ClipItemRenderer::darken(0x336699, 60), 0x14283Du);
        auto clip = makeClip(0, 4000, 4000, "AUDIO_LAYER");
        clip->setPropertyGraph(std::make_shared<PropertyGraph>(0, 4000, 1.0));
        auto renderer = rendererFor(clip);
        renderer->setBackgroundColor(c.background);
        clock.runDeferred();
        EXPECT_EQ(renderer->envelopeHighlightColor(), c.highlight) << test::hex(c.background);
        EXPECT_EQ(renderer->levelLine()->highlightColor(), c.highlight) << test::hex(c.background);
        track->removeChild(renderer);
    }
    // Lightening moves each channel towards 255 by the given share: from 0, 60 % of 255 is 153, or
    // 0x99. This is the replacement highlight seen in the cases above.
    EXPECT_EQ(ClipItemRenderer::lighten(0x000000, 60), 0x999999u);

    // An ordinary clip: the background at alpha 0.5, 0.75 when selected.
    auto plain = rendererFor(makeClip(0, 4000, 4000, "VIDEO_LAYER"));
    plain->setBackgroundColor(0xC08040);
    clock.runDeferred();
    // Over black, alpha 0.5 halves 0xC08040 to 0x604020, and the selected clip's 0.75 gives
    // 0x906030. The tolerance of 3 allows for rounding in the blend.
    EXPECT_TRUE(test::pixelIs(*shot(), 20 + 200, 20 + 40, 0xFF604020, 3));
    plain->setSelected(true);
    clock.runDeferred();
    EXPECT_TRUE(test::pixelIs(*shot(), 20 + 200, 20 + 40, 0xFF906030, 3));
    track->removeChild(plain);

    // A transition: the upper-left triangle runs from 30 % darker at the top to 50 % at the bottom, and
    // the other way when the transition is selected.
    auto transition = std::make_shared<kernel::transitions::TransitionMediaClip>("transition_1");
    auto renderer = rendererFor(transition);
    renderer->setBackgroundColor(0xC8C8C8);
    clock.runDeferred();
    ASSERT_EQ(renderer->width(), 100);
    auto blue = [](uint32_t argb) { return static_cast<int>(argb & 0xFF); };
    auto image = shot();
    // The background is grey, so one channel is enough to measure brightness. The points (30, 12)
    // and (4, 50) both lie in the upper-left triangle, near its top and its bottom, and (90, 50)
    // lies in the lower-right one. From 0xC8, or 200, 30 % darker is 140 (0x8C), 50 % is 100
    // (0x64) and 60 % is 80 (0x50).
    const int top = blue(image->getPixel32(20 + 30, 20 + 12));
    const int bottom = blue(image->getPixel32(20 + 4, 20 + 50));
    const int lower = blue(image->getPixel32(20 + 90, 20 + 50));
    EXPECT_GT(top, bottom + 10);
    EXPECT_LE(top, 0x8C + 2) << "no lighter than the background darkened by 30 %";
    EXPECT_GE(bottom, 0x64 - 2) << "no darker than the background darkened by 50 %";
    EXPECT_LE(lower, 0x50 + 2) << "the lower triangle from 60 % darker on";
    transition->setSelected(true);
    // The selection was set on the clip and not through the renderer's setSelected, so the
    // renderer is invalidated by hand before the deferred work runs.
    renderer->forceInvaldation();
    clock.runDeferred();
    image = shot();
    EXPECT_LT(blue(image->getPixel32(20 + 30, 20 + 12)) + 10, blue(image->getPixel32(20 + 4, 20 + 50)));
}

TEST_F(ClipItemRendererTest, TheContextMenuHasADisabledEditAndDeleteEntryThatRaiseTheirEvents)
{
    auto renderer = rendererFor(makeClip(0, 4000, 4000, "VIDEO_LAYER"));
    const auto& menu = renderer->contextMenu();
    EXPECT_TRUE(menu->builtInItemsHidden());
    EXPECT_EQ(platform::ui::ContextMenuManager::instance().contextMenu(renderer.get()), menu);
    ASSERT_EQ(renderer->contextMenuItems().size(), 2u);
    for (const auto& item : renderer->contextMenuItems())
        EXPECT_FALSE(item->enabled());
    EXPECT_EQ(renderer->contextMenuItems()[0]->caption(), "*EditCustomContextMenu*");
    EXPECT_EQ(renderer->contextMenuItems()[1]->caption(), "*DeleteCustomContextMenu*");

    std::vector<std::string> heard;
    for (const auto* type : {&ClipItemRenderer::EDIT_SMILCLIP_CONTEXT_MENU, &ClipItemRenderer::DELETE_SMILCLIP_CONTEXT_MENU})
        renderer->addEventListener(*type, [&heard](platform::core::Event& event) { heard.push_back(event.type()); });
    // The event is dispatched straight on each item, so the entries being disabled does not matter
    // here. The expected list also fixes their order, edit before delete.
    for (const auto& item : renderer->contextMenuItems())
        item->dispatchEvent(platform::core::Event::make(platform::ui::ContextMenuEvent::MENU_ITEM_CHOSEN));
    EXPECT_EQ(heard, (std::vector<std::string>{"editSMILClipContextMenu", "deleteSMILClipContextMenu"}));
}

TEST_F(ClipItemRendererTest, TheThumbnailIsCentredAtTheRenderersHeightAndTheTextsBesideTheLeftHandle)
{
    // The holder keeps the 4:3 shape of the 72 by 54 bitmap at a height of 56 for a clip and 36
    // for a transition. It is centred both ways: the transition's x is (400 - 48) / 2 = 176 and
    // its y is (60 - 36) / 2 = 12.
    struct Case {
        bool transition;
        double holderWidth, holderHeight, x, y;
    } cases[] = {
        {false, 56.0 * 4 / 3, 56, 162, 2},  // (400 - 74.67) cut to 325, halved down
        {true, 36.0 * 4 / 3, 36, 176, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transition ? "transition" : "clip");
        std::shared_ptr<MediaClip> clip = c.transition
            ? std::make_shared<kernel::transitions::TransitionMediaClip>("transition_1")
            : makeClip(0, 4000, 4000, "VIDEO_LAYER");
        // A transition does not come from makeClip, so it is given its 4 s here; both cases then
        // share the 400 px width on which the expected positions are based.
        if (c.transition) {
            clip->setDuration(4000);
            clip->setOutPoint(4000);
        }
        auto renderer = rendererFor(clip);
        ASSERT_EQ(renderer->width(), 400);
        renderer->setThumbBitmap(BitmapData::create(72, 54, false, 0xFF336699));
        clock.runDeferred();
        const auto& holder = *renderer->thumbSprite();
        EXPECT_NEAR(holder.width(), c.holderWidth, 0.01);
        EXPECT_NEAR(holder.height(), c.holderHeight, 0.01);
        EXPECT_EQ(holder.x(), c.x);
        EXPECT_EQ(holder.y(), c.y);
        EXPECT_EQ(holder.blendMode(), c.transition ? "screen" : "normal");
        EXPECT_EQ(renderer->labelField()->x(), 49);
        EXPECT_EQ(renderer->labelField()->y(), 4);
        EXPECT_EQ(renderer->durationField()->x(), 49);
        EXPECT_GT(renderer->durationField()->y(), 10);
        track->removeChild(renderer);
    }
}

// Texts grow with the density class and the clip's height does not: the length goes beside the name when the
// two lines no longer fit, and both stay inside the clip.
TEST_F(ClipItemRendererTest, TheNameAndLengthStayInsideTheClipAtEveryDensity)
{
    auto& styles = platform::ui::StyleManager::instance();
    // The density belongs to the shared style manager, so the old value is remembered and restored
    // at the end for the tests that follow.
    const int before = styles.densityClass();
    for (const int dpi : {160, 320}) {
        SCOPED_TRACE(dpi);
        styles.setDensityClass(dpi);
        auto renderer = rendererFor(makeClip(0, 8000, 8000, "VIDEO_LAYER"));
        renderer->setSelected(true);
        clock.runDeferred();
        auto& name = *renderer->labelField();
        auto& length = *renderer->durationField();
        ASSERT_TRUE(name.visible() && length.visible());
        for (auto* text : {&name, &length}) {
            EXPECT_GE(text->y(), 0);
            EXPECT_LE(text->y() + text->textHeight(), HEIGHT);
            EXPECT_LE(text->x() + text->textWidth(), renderer->width());
        }
        // At 160 the length stands below the name and shares its left edge. At 320 the taller
        // lines no longer fit into 60 px, so the length must start to the right of where the name
        // ends.
        if (dpi == 160) {
            EXPECT_EQ(length.x(), name.x());
            EXPECT_GE(length.y(), name.y() + name.textHeight());
        } else {
            EXPECT_GE(length.x(), name.x() + name.textWidth());
        }
        track->removeChild(renderer);
    }
    styles.setDensityClass(before);
}

TEST_F(ClipItemRendererTest, ATrackOfFiveKindsOfClipMatchesItsReferenceRegions)
{
    server().answer("GET", "/static/wave.png", pngResponse(bandedPicture()));
    struct Made {
        std::shared_ptr<MediaClip> clip;
        std::shared_ptr<ClipItemRenderer> renderer;
    };
    std::vector<Made> made;
    // Puts a clip at its place in time: the start time is set first because homeX depends on it.
    // The clips then lie side by side at 0, 400, 500 and 1100 px, which are the offsets used in
    // the checks below.
    auto place = [&](std::shared_ptr<MediaClip> clip, uint32_t start, uint32_t colour) {
        clip->setStartTime(start);
        auto renderer = rendererFor(clip);
        renderer->setX(renderer->homeX());
        renderer->setBackgroundColor(colour);
        made.push_back({clip, renderer});
        return renderer;
    };
    auto video = makeClip(0, 4000, 10000, "VIDEO_LAYER");
    video->setLabel("Beach");
    place(video, 0, 0x4477AA)->setThumbBitmap(BitmapData::create(72, 54, false, 0xFFE0A020));
    auto transition = std::make_shared<kernel::transitions::TransitionMediaClip>("transition_1");
    place(transition, 4000, 0x4477AA);
    auto sound = makeClip(0, 6000, 6000, "AUDIO_LAYER");
    sound->setPropertyGraph(std::make_shared<PropertyGraph>(0, 6000, pointsOf({{0, 1}, {3000, 0.3}, {6000, 1}})));
    auto soundRenderer = place(sound, 5000, 0x55AA55);
    int loaded = 0;
    soundRenderer->waveform()->addEventListener(platform::core::EventTypes::COMPLETE, [&](auto&) { ++loaded; });
    soundRenderer->loadWaveForm("wave.png");
    waitForStrip(loaded);
    auto picture = makeClip(0, 3000, 3000, "VIDEO_LAYER");
    picture->setLabel("Sunset");
    auto pictureRenderer = place(picture, 11000, 0xAA5555);
    pictureRenderer->setSelected(true);
    // Position, colour, thumbnail and selection were all changed after rendererFor had done its
    // layout, so the picture has to wait for this run.
    clock.runDeferred();

    const auto image = shot();
    // Looks down one column, both end rows included, for a colour near the given one. A thin line
    // may fall on any of several rows, so a check at one fixed pixel would be brittle.
    auto anyNear = [&](int x, int y0, int y1, uint32_t colour, int tolerance) {
        for (int y = y0; y <= y1; ++y)
            if (test::channelsNear(image->getPixel32(x, y), colour, tolerance))
                return true;
        return false;
    };
    // The video: its fill at alpha 0.5 over black, its thumbnail centred.
    EXPECT_TRUE(test::regionIs(*image, 20 + 40, 20 + 35, 20, 10, 0xFF223B55, 3));
    // The thumbnail's holder starts at x 162 and is about 75 px wide, so the tested region from
    // 170 to 220 lies well inside it.
    EXPECT_TRUE(test::regionIs(*image, 20 + 170, 20 + 10, 50, 40, 0xFFE0A020, 3));
    // The transition: the upper-left triangle lighter than the lower-right one.
    EXPECT_GT(image->getPixel32(20 + 410, 20 + 15) & 0xFF, (image->getPixel32(20 + 490, 20 + 50) & 0xFF) + 20);
    // The sound: the strip's bands through the outline, the envelope's highlight over them at 1.5 s (value 0.65).
    EXPECT_TRUE(reddish(image->getPixel32(20 + 600, 20 + 50)));
    EXPECT_TRUE(greenish(image->getPixel32(20 + 750, 20 + 50)));
    EXPECT_TRUE(anyNear(20 + 652, 20 + 18, 20 + 26, 0xFF55AA55, 40));
    EXPECT_FALSE(anyNear(20 + 652, 20 + 34, 20 + 56, 0xFF55AA55, 40));
    // The selected picture: light text on the dark band, from x 49 of the clip.
    const int band = 20 + 1100 + 49;
    EXPECT_TRUE(test::pixelIs(*image, band - 1, 20 + 4, 0xFF000000 | 0x121515, 16)) << test::hex(image->getPixel32(band - 1, 24));
    // Counts bright pixels in a 30 by 12 box where the label begins. Glyph shapes vary with the
    // font, so a small minimum count is used in place of an exact picture.
    int light = 0;
    for (int y = 20 + 4; y < 20 + 16; ++y)
        for (int x = band; x < band + 30; ++x)
            light += (image->getPixel32(x, y) & 0xFF) > 0xB0 ? 1 : 0;
    EXPECT_GT(light, 10) << "the label is drawn in light text";
    EXPECT_TRUE(pictureRenderer->labelField()->visible());
    EXPECT_TRUE(pictureRenderer->durationField()->visible());
    // The video was never selected and keeps its name hidden, while the selected picture shows
    // both of its texts.
    EXPECT_FALSE(made[0].renderer->labelField()->visible());
}
