// The editor's playhead and transport on a stage, by the pointer as a person uses them: a trim handle under
// the playhead, go to start, play and pause with the playhead following, the drawings over the video while
// the movie plays, and an editor that leaves nothing ticking once it rests.
#include "app/editor/EditorControlsBar.h"
#include "app/editor/EditorScreen.h"
#include "app/editor/EditorSequence.h"
#include "app/editor/EditorTimeline.h"

#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/views/timeline/IRulerViewerBase.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "kernel/content/MediaClip.h"
#include "support/display/InputInjector.h"
#include "support/media/TestMedia.h"

#include "platform/display/BitmapData.h"
#include "platform/runtime/FrameSource.h"
#include "gui/controls/IMediaContainer.h"
#include "kernel/content/IContentVideo.h"
#include "services/rpc/RPCKeepAlive.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"

// Opens applications::cinefold::gui: after the headers that name ::gui unqualified.
#include "EditorStageTest.h"

#include <fstream>
#include <string>

namespace {

using applications::cinefold::data::ModelLocator;

const std::string SMIL = "xmlns=\"http://www.w3.org/2005/SMIL21/Language\" xmlns:tovrand=\"http://www.tovrand.com/smil\"";

// A 4 s drawing over two 4 s videos. The tracks start at x 226, 100 px a second; the drawing's row is the
// first, the videos' the second.
std::string movie()
{
    const auto video = [](const std::string& name, const std::string& uid) {
        return "<video tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"" + name + "\" tovrand:uid=\"" + uid +
               "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"00:04.000\"/>";
    };
    return "<?xml version='1.0' encoding='ISO-8859-1'?><smil " + SMIL +
    " tovrand:type=\"video\" tovrand:creator=\"Bo\" tovrand:themeContentItemId=\"0\"><head/><body><par>"
    "<par tovrand:layerLock=\"false\" tovrand:layerColor=\"0\" tovrand:layerTitle=\"Graphics\" tovrand:layerType=\"SVG_LAYER\" "
    "tovrand:altered=\"false\"><ref tovrand:objectType=\"content_drawing\" tovrand:logicalName=\"title\" tovrand:uid=\"g1\" "
    "tovrand:volume=\"1.00\" tovrand:mute=\"false\" begin=\"00:00.000\" dur=\"00:04.000\"/></par>"
    "<seq tovrand:layerVolume=\"100\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" tovrand:layerLock=\"false\" "
    "tovrand:layerColor=\"2772768\" tovrand:layerTitle=\"Video\" tovrand:layerType=\"VIDEO_LAYER\" tovrand:altered=\"false\">" +
        video("reel1", "v1") + video("reel2", "v2") + "</seq></par></body></smil>";
}

// A yellow sun at the top left of the 800x600 drawing: the preview shows it 0.6 times from x 80.
const std::string DRAWING = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"http://www.tovrand.com/smil\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" id=\"d\" tovrand:playerMode=\"Normal\" tovrand:aspectRatio=\"normal\" "
    "tovrand:type=\"\" tovrand:slideUID=\"d\" tovrand:version=\"3.0\" width=\"800\" height=\"600\" viewBox=\"0 0 800 600\">"
    "<tovrand:actions/><rect id=\"sun\" x=\"40.00\" y=\"40.00\" width=\"160.00\" height=\"120.00\" tovrand:uid=\"s-sun\" "
    "tovrand:shapeName=\"sun\" tovrand:tabIndex=\"0\" tovrand:Z=\"0\" tovrand:isInBackground=\"false\" tovrand:filters=\"0\" "
    "fill=\"#ffcc00\" fill-opacity=\"1.00\" stroke=\"#000000\" stroke-width=\"2.00\" stroke-opacity=\"1.00\">"
    "<tovrand:actions/></rect></svg>";

constexpr double TRACKS_X = 226;
constexpr double DRAWING_ROW_Y = 510;
constexpr double VIDEO_ROW_Y = 570;
constexpr double SUN_X = 150;
constexpr double SUN_Y = 60;

class EditorPlaybackTest : public editortest::EditorStageTest {
protected:
    void beforeBuild() override
    {
        // "reel<N>" is a 4 s video, its file on the server (names of their own: the media registry outlives a
        // test).
        server().handle("GET", "/content/xml", [this](const test::Request& request) {
            const std::string name = logicalNameOf(request);
            return name.rfind("reel", 0) == 0 ? videoItem(name, server().url("/media/video.mp4")) : test::Response::notFound();
        });
        server().handle("GET", "/media/video.mp4", [](const test::Request&) {
            return test::Response::text(200, test::media::TestMedia::readFile(test::media::TestMedia::mp4()), "video/mp4");
        });
    }
    void SetUp() override
    {
        EditorStageTest::SetUp();
        std::ofstream(folder / "in/movie.smil") << movie();
        std::ofstream(folder / "in/title.svg") << DRAWING;
        openFile(folder / "in/movie.smil");
    }

    // Virtual time in frames, real I/O (the media's download) pumped on the way.
    void play(double ms)
    {
        for (double t = 0; t < ms; t += 40) {
            clock.runUntil([] { return false; }, 2);
            clock.advanceFrames(1);
        }
    }
    // The play button, and the time the movie's media take to load before it plays.
    void startPlaying()
    {
        click(bar()->playButton());
        for (int i = 0; i < 300 && !editor->sequence()->isPlaying(); ++i) {
            clock.runUntil([&] { return editor->sequence()->isPlaying(); }, 100);
            clock.advanceFrames(1);
        }
        ASSERT_TRUE(editor->sequence()->isPlaying());
    }
    platform::display::DisplayObject& playhead() const
    {
        return *std::dynamic_pointer_cast<platform::display::DisplayObject>(
            editor->screen()->timeline()->rulerViewer()->timelineMarker());
    }
    double playheadX() const
    {
        const auto bounds = playhead().getBounds(stage.get());
        return bounds.x + bounds.width / 2;
    }
    std::shared_ptr<app::editor::EditorControlsBar> bar() const
    {
        return std::dynamic_pointer_cast<app::editor::EditorControlsBar>(editor->screen()->timeline()->timelineControllerViewer());
    }
    void click(const std::shared_ptr<gui::buttons::IconButton>& button)
    {
        const auto bounds = button->getBounds(stage.get());
        input.click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        settle();
    }
    kernel::content::MediaClipPtr clip(const std::string& uid) const
    {
        for (const auto& each : editor->screen()->timeline()->dataProvider()->source())
            if (each->uid() == uid)
                return each;
        return nullptr;
    }
    bool sunShown()
    {
        const uint32_t pixel = stage->render()->getPixel(SUN_X, SUN_Y);
        return ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 150 && (pixel & 0xFF) < 80;
    }

    ModelLocator& model = ModelLocator::getInstance();
    test::InputInjector input{stage};
};

// A click near a clip's end selects it and brings the playhead under the pointer, where the trim handle then
// shows: a press there trims, it does not drag the playhead.
TEST_F(EditorPlaybackTest, APressOnAHandleUnderThePlayheadTrims)
{
    struct Case {
        const char* handle;
        double selectAt;  // 15 px inside the clip's edge
        double pull;
        uint32_t in, out;
    };
    for (const Case& c : {Case{"right", TRACKS_X + 385, -100, 0, 3000}, Case{"left", TRACKS_X + 15, 100, 1000, 4000}}) {
        SCOPED_TRACE(c.handle);
        auto drawing = clip("g1");
        ASSERT_TRUE(drawing);
        drawing->setInPoint(0);
        drawing->setOutPoint(4000);
        model.setActiveClip(nullptr);
        settle();
        input.click(c.selectAt, DRAWING_ROW_Y);
        settle();
        ASSERT_EQ(model.activeClip(), drawing);
        const double x = playheadX();
        EXPECT_NEAR(x, c.selectAt, 2) << "the playhead is not under the pointer";
        input.press(x, DRAWING_ROW_Y);
        for (int i = 1; i <= 10; ++i) {
            clock.advanceFrames(1);
            input.move(x + c.pull * i / 10, DRAWING_ROW_Y);
        }
        input.release(x + c.pull, DRAWING_ROW_Y);
        settle();
        EXPECT_NEAR(drawing->inPoint(), c.in, 80);
        EXPECT_NEAR(drawing->outPoint(), c.out, 80);
        EXPECT_TRUE(editor->factory()->commandManager()->isUndoable());
        while (editor->factory()->commandManager()->isUndoable())
            editor->factory()->commandManager()->undo();
    }
}

// Play moves the playhead with the movie and pause leaves it there; go to start brings it back to 0, with
// the first frame in the player, whether the movie plays or not.
TEST_F(EditorPlaybackTest, ThePlayheadFollowsPlayAndGoToStartGoesToZero)
{
    const double origin = playheadX();
    startPlaying();
    const int32_t started = model.markerPosition();
    play(1000);
    EXPECT_NEAR(model.markerPosition() - started, 1000, 40);
    EXPECT_NEAR(playheadX() - origin, model.markerPosition() / 10.0, 1) << "the playhead does not follow play";
    EXPECT_GE(model.markerPosition(), 960);
    click(bar()->playButton());
    EXPECT_FALSE(editor->sequence()->isPlaying());
    const int32_t paused = model.markerPosition();
    play(500);
    EXPECT_EQ(model.markerPosition(), paused);

    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "playing" : "paused");
        if (playing) {
            startPlaying();
            play(600);
        }
        ASSERT_GT(model.markerPosition(), 0);
        click(bar()->gotoStartButton());
        EXPECT_FALSE(editor->sequence()->isPlaying());
        EXPECT_EQ(model.markerPosition(), 0);
        EXPECT_EQ(editor->sequence()->position(), 0);
        EXPECT_NEAR(playheadX(), origin, 1);
        model.setMarkerPosition(2500);
    }
}

// The drawing over the video shows while the movie plays, as it does while paused on the drawing clip.
TEST_F(EditorPlaybackTest, TheDrawingShowsOverTheVideoWhilePlaying)
{
    input.click(TRACKS_X + 100, DRAWING_ROW_Y);
    settle();
    ASSERT_TRUE(sunShown()) << "the drawing clip does not show in the preview";
    input.click(TRACKS_X + 100, VIDEO_ROW_Y);
    settle();
    click(bar()->gotoStartButton());
    startPlaying();
    play(1000);
    ASSERT_TRUE(editor->sequence()->isPlaying());
    EXPECT_TRUE(sunShown()) << "the drawing is not drawn over the playing video";
    // Past the drawing's end only the video shows.
    play(3400);
    ASSERT_GT(model.markerPosition(), 4000);
    EXPECT_FALSE(sunShown());
}

// Once the video in the player has loaded and nothing moves, nothing is left to run each frame or on a timer:
// neither after a click on the video nor after playing and pausing.
TEST_F(EditorPlaybackTest, AtRestNothingRunsEachFrameOrOnATimer)
{
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "played and paused" : "selected");
        if (played) {
            startPlaying();
            play(600);
            click(bar()->playButton());
        } else {
            input.click(TRACKS_X + 100, VIDEO_ROW_Y);
        }
        auto video = editor->player()->mediaContainer()->video();
        ASSERT_TRUE(video) << "no video in the player";
        const auto loaded = [&] { return video->bytesLoaded() == video->bytesTotal(); };
        for (int i = 0; i < 100 && !loaded(); ++i) {
            clock.runUntil(loaded, 50);
            clock.advanceFrames(1);
        }
        ASSERT_TRUE(loaded());
        // The decoder's first pictures, then nothing more; a loaded machine may take many seconds to decode them,
        // and may leave gaps between them, so the rest must last half a second of real time.
        const auto resting = [&] {
            return platform::runtime::FrameSource::count() == 0 && clock.driver().nextFrameCalls() == 0;
        };
        int quietTurns = 0;
        for (int i = 0; i < 6000 && quietTurns < 50; ++i) {
            clock.runUntil([] { return false; }, 10);
            clock.advanceFrames(1);
            quietTurns = resting() ? quietTurns + 1 : 0;
        }
        EXPECT_EQ(platform::runtime::FrameSource::count(), 0u);
        EXPECT_EQ(clock.driver().nextFrameCalls(), 0u);
        // What was due once has run; the sign-in session's keep-alive, every few minutes while the player
        // pauses, is the only timer left.
        clock.advance(5000);
        EXPECT_EQ(clock.driver().nextFrameCalls(), 0u);
        EXPECT_EQ(clock.pendingTimers(), services::rpc::RPCKeepAlive::getInstance().running() ? 1u : 0u);
    }
}

}  // namespace
