// The editor program's host on a stage, with the real factory, player, editor container and project reader,
// its media answered by the loopback server: what it opens, what it cannot read, and what it saves.

#include "app/editor/EditorControlsBar.h"
#include "app/editor/DrawingModeButtons.h"
#include "app/editor/EditorRoot.h"
#include "app/editor/EditorScreen.h"
#include "app/editor/EditorSequence.h"
#include "app/editor/EditorTimeline.h"
#include "app/editor/EditorWorkspace.h"
#include "app/editor/MovieEditor.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"

#include "applications/cinefold/controllers/timeline/TimelineController.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/timeline/ScrubEvent.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cinefold/views/timeline/IRulerViewerBase.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "applications/cinefold/views/timeline/Ruler.h"
#include "applications/cms/CMSApplication.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/riaFramework/commands/CommandBase.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "gui/controls/PreloaderBase.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "support/display/InputInjector.h"
#include "support/server/LoopbackTest.h"

// Opens applications::cinefold::gui: after the headers that name ::gui unqualified.
#include "EditorStageTest.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/PopUpManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using app::editor::MovieEditor;
using app::editor::ProjectFiles;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

const std::string HEAD = "<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
                         "xmlns:tovrand=\"http://www.tovrand.com/smil\" tovrand:type=\"video\" tovrand:creator=\"Bo\" "
                         "tovrand:themeContentItemId=\"0\"><head/><body><par>";
const std::string TAIL = "</par></body></smil>";

std::string videoClip(const std::string& name, const std::string& uid, const std::string& dur = "00:02.000")
{
    return "<video tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"" + name + "\" tovrand:uid=\"" + uid +
           "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"" + dur + "\"/>";
}

// The transition "fade1" as the clip "t1".
std::string fadeClip(const std::string& dur)
{
    return "<img tovrand:objectType=\"content_image_transition\" tovrand:logicalName=\"fade1\" tovrand:uid=\"t1\" "
           "tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"" + dur + "\"/>";
}

std::string videoLayer(const std::string& clips)
{
    return "<seq tovrand:layerVolume=\"100\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" "
           "tovrand:layerLock=\"false\" tovrand:layerColor=\"2772768\" tovrand:layerTitle=\"Video\" "
           "tovrand:layerType=\"VIDEO_LAYER\" tovrand:altered=\"false\">" + clips + "</seq>";
}

std::string drawingLayer(const std::string& name, const std::string& uid)
{
    return "<par tovrand:layerLock=\"false\" tovrand:layerColor=\"0\" tovrand:layerTitle=\"Graphics\" "
           "tovrand:layerType=\"SVG_LAYER\" tovrand:altered=\"false\"><ref tovrand:objectType=\"content_drawing\" "
           "tovrand:logicalName=\"" + name + "\" tovrand:uid=\"" + uid +
           "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" begin=\"00:00.000\" dur=\"00:01.000\"/></par>";
}

const std::string DRAWING = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"http://www.tovrand.com/smil\" "
                            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" id=\"d\" tovrand:playerMode=\"Normal\" "
                            "tovrand:aspectRatio=\"normal\" tovrand:type=\"\" tovrand:slideUID=\"d\" "
                            "tovrand:version=\"3.0\" width=\"800\" height=\"600\" viewBox=\"0 0 800 600\">"
                            "<tovrand:actions/></svg>";

// The lines logged at error level while it lives.
class ErrorLines : public platform::logging::ILogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override
    {
        if (event.level >= platform::logging::LogLevel::ERROR)
            lines.push_back(event.message);
    }
    std::vector<std::string> lines;
};

class EditorHostTest : public editortest::EditorStageTest {
protected:
    void beforeBuild() override
    {
        // Media known by the server: "item<N>" is a 4 s video; anything else is not found.
        server().handle("GET", "/content/xml", [](const test::Request& request) {
            const std::string name = logicalNameOf(request);
            if (name.rfind("fade", 0) == 0)
                return test::Response::text(200, "<item><objectType>content_image_transition</objectType><title>" +
                        name + "</title><logicalTitle>" + name + "</logicalTitle><standardMetadata><video_transition "
                        "logicalName=\"transition_cross_fade\"/></standardMetadata></item>", "text/xml");
            return name.rfind("item", 0) == 0 ? videoItem(name) : test::Response::notFound();
        });
        foundation::utils::logging::CustomLogger::getInstance().addTarget(errors);
    }

    // The clips on the tracks, track after track.
    std::vector<std::string> clipUids() const
    {
        std::vector<std::string> uids;
        if (auto clips = editor->screen()->timeline()->dataProvider())
            for (const auto& clip : clips->source())
                uids.push_back(clip->uid());
        return uids;
    }
    // A long movie opens whole and saves whole.
    void openAndSaveClips(int count)
    {
        writeAll(folder / "in/long.smil", longMovie(count));
        openFile(folder / "in/long.smil");
        EXPECT_TRUE(editor->problems().empty());
        EXPECT_EQ(clipUids().size(), static_cast<std::size_t>(count));
        ASSERT_EQ(editor->save(), "");
        EXPECT_EQ(videosIn(readAll(folder / "out/long.smil")), static_cast<std::size_t>(count));
    }
    // `count` videos on the video track, end to end.
    static std::string longMovie(int count)
    {
        std::string clips;
        for (int i = 0; i < count; ++i)
            clips += videoClip("item" + std::to_string(i % 5), "v" + std::to_string(i));
        return HEAD + videoLayer(clips) + TAIL;
    }
    static std::size_t videosIn(const std::string& document)
    {
        std::size_t written = 0;
        for (auto at = document.find("<video"); at != std::string::npos; at = document.find("<video", at + 1))
            ++written;
        return written;
    }
    std::size_t linesTelling(const std::string& text) const
    {
        return static_cast<std::size_t>(std::count_if(errors->lines.begin(), errors->lines.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::shared_ptr<ErrorLines> errors = std::make_shared<ErrorLines>();
};

TEST_F(EditorHostTest, AProjectFileOpensOnTheTracksAndSavesBesideNoInput)
{
    writeAll(folder / "in/movie.smil", HEAD + drawingLayer("title", "g1") + videoLayer(videoClip("item1", "v1") + videoClip("item2", "v2")) + TAIL);
    writeAll(folder / "in/title.svg", DRAWING);
    openFile(folder / "in/movie.smil");
    EXPECT_TRUE(editor->problems().empty()) << editor->problems().front();
    EXPECT_EQ(clipUids(), (std::vector<std::string>{"g1", "v1", "v2"}));
    EXPECT_EQ(editor->screen()->mediaList()->media().size(), 2u);  // the two videos; drawings are not listed

    ASSERT_EQ(editor->save(), "");
    const std::string saved = readAll(folder / "out/movie.smil");
    EXPECT_NE(saved.find("tovrand:uid=\"v2\""), std::string::npos);
    EXPECT_NE(readAll(folder / "out/title.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(editor->message(), "Saved to out/");
}

// A clip whose length is no time is repaired, kept and saved, and the window says so once.
TEST_F(EditorHostTest, ARepairedClipIsKeptSavedAndNamedInTheWindow)
{
    writeAll(folder / "in/movie.smil", HEAD + videoLayer(videoClip("item1", "v1") + videoClip("item2", "v2", "NaN")) + TAIL);
    openFile(folder / "in/movie.smil");
    EXPECT_TRUE(editor->problems().empty()) << editor->problems().front();
    EXPECT_EQ(clipUids(), (std::vector<std::string>{"v1", "v2"}));
    ASSERT_EQ(editor->notices().size(), 1u);
    EXPECT_NE(editor->notices()[0].find("v2"), std::string::npos) << editor->notices()[0];
    EXPECT_NE(editor->message().find(editor->notices()[0]), std::string::npos) << editor->message();

    ASSERT_EQ(editor->save(), "");
    const std::string saved = readAll(folder / "out/movie.smil");
    EXPECT_NE(saved.find("tovrand:uid=\"v2\""), std::string::npos);
    EXPECT_EQ(saved.find("NaN"), std::string::npos);
}

// The clips beside a transition are stored already shortened by it: the tracks' clip list update that follows
// every edit links them without shortening them again, and the transition follows their later trims.
TEST_F(EditorHostTest, ClipsBesideATransitionKeepTheirStoredPointsThroughEdits)
{
    const std::string fade = fadeClip("00:00.500");
    const std::string second = "<video tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"item2\" "
                               "tovrand:uid=\"v2\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" "
                               "clipBegin=\"npt=00:00.500\" dur=\"00:02.000\"/>";
    // The first runs to the end of its 4 s medium, so the read shortens it to leave the transition room.
    const std::string first = videoClip("item1", "v1", "00:04.000");
    writeAll(folder / "in/movie.smil", HEAD + videoLayer(first + fade + second) + TAIL);
    openFile(folder / "in/movie.smil");
    ASSERT_TRUE(editor->problems().empty()) << editor->problems().front();
    const auto clips = editor->screen()->timeline()->dataProvider()->source();
    ASSERT_EQ(clips.size(), 3u);
    const auto transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clips[1]);
    ASSERT_TRUE(transition);
    const auto points = [&] {
        return std::vector<uint32_t>{clips[0]->inPoint(), clips[0]->outPoint(), transition->inPoint(),
            transition->outPoint(), clips[2]->inPoint(), clips[2]->outPoint()};
    };
    const auto opened = points();
    EXPECT_EQ(opened[1], 3600u);
    EXPECT_EQ(opened[4], 500u);
    // End to end, as shortened.
    EXPECT_EQ(transition->startTime(), clips[0]->endTime());
    EXPECT_EQ(clips[2]->startTime(), transition->endTime());
    ASSERT_EQ(editor->save(), "");
    const std::string saved = readAll(folder / "out/movie.smil");

    auto tracks = editor->screen()->timeline()->baseResourceViewer();
    tracks->updateItems();
    tracks->updateItems();
    EXPECT_EQ(points(), opened);
    EXPECT_EQ(transition->leftClip(), clips[0]);
    EXPECT_EQ(transition->rightClip(), clips[2]);
    ASSERT_EQ(editor->save(), "");
    EXPECT_EQ(readAll(folder / "out/movie.smil"), saved);

    // Linked as stored: the first clip's full out point is its stored one plus the transition.
    EXPECT_EQ(transition->leftClipOutPoint(), static_cast<int32_t>(opened[1] + transition->totalDuration()));
    clips[0]->setOutPoint(opened[1] - 400);
    EXPECT_EQ(transition->leftClipOutPoint(), static_cast<int32_t>(opened[1] - 400 + transition->totalDuration()));
}

// Before a movie opens the edit buttons wait: nothing is active and the history is empty. An edit enables undo.
TEST_F(EditorHostTest, TheEditButtonsWaitForAnActiveClipAndAnEdit)
{
    settle();
    auto bar = std::dynamic_pointer_cast<app::editor::EditorControlsBar>(editor->screen()->timeline()->timelineControllerViewer());
    ASSERT_TRUE(bar);
    const auto enabled = [&] {
        return std::vector<bool>{bar->splitButton()->enabled(), bar->deleteButton()->enabled(),
            bar->undoButton()->enabled(), bar->redoButton()->enabled()};
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
    const std::string whole = videoClip("item1", "v1", "00:04.000");
    writeAll(folder / "in/movie.smil", HEAD + videoLayer(whole) + TAIL);
    openFile(folder / "in/movie.smil");
    EXPECT_FALSE(bar->undoButton()->enabled());
    EXPECT_FALSE(bar->redoButton()->enabled());
    const auto clips = editor->screen()->timeline()->dataProvider()->source();
    ASSERT_EQ(clips.size(), 1u);
    editor->screen()->timeline()->baseResourceViewer()->deleteClip(clips.front(), true, nullptr);
    settle();
    EXPECT_TRUE(bar->undoButton()->enabled());
    EXPECT_FALSE(bar->redoButton()->enabled());
}

// Deleting a clip beside a transition, or the transition, and undoing gives the movie back as it was saved.
TEST_F(EditorHostTest, DeletesBesideATransitionUndoToTheOpenedMovie)
{
    const std::string fade = fadeClip("00:00.500");
    const std::string first = videoClip("item1", "v1", "00:04.000");
    writeAll(folder / "in/movie.smil", HEAD + videoLayer(first + fade + videoClip("item2", "v2") + videoClip("item3", "v3")) + TAIL);
    openFile(folder / "in/movie.smil");
    ASSERT_TRUE(editor->problems().empty()) << editor->problems().front();
    ASSERT_EQ(editor->save(), "");
    const std::string opened = readAll(folder / "out/movie.smil");
    auto tracks = editor->screen()->timeline()->baseResourceViewer();
    auto history = editor->factory()->commandManager();
    for (std::size_t at = 0; at < 4; ++at) {
        SCOPED_TRACE(at);
        const auto clips = editor->screen()->timeline()->dataProvider()->source();
        ASSERT_EQ(clips.size(), 4u);
        tracks->deleteClip(clips[at], true, nullptr);
        settle();
        ASSERT_EQ(editor->save(), "");
        EXPECT_NE(readAll(folder / "out/movie.smil"), opened);
        const std::string deleted = readAll(folder / "out/movie.smil");
        ASSERT_TRUE(history->undo());
        settle();
        ASSERT_EQ(editor->save(), "");
        EXPECT_EQ(readAll(folder / "out/movie.smil"), opened);
        ASSERT_TRUE(history->redo());
        settle();
        ASSERT_EQ(editor->save(), "");
        EXPECT_EQ(readAll(folder / "out/movie.smil"), deleted);
        ASSERT_TRUE(history->undo());
        settle();
        // Later layouts of the tracks keep it so.
        tracks->updateItems();
        settle();
        ASSERT_EQ(editor->save(), "");
        EXPECT_EQ(readAll(folder / "out/movie.smil"), opened);
    }
}

// A delete that brings a transition beside a clip hardly longer than itself takes from that clip; the undo gives
// the movie back, the transition's length with it.
TEST_F(EditorHostTest, UndoingADeleteThatBringsAShortClipBesideATransitionGivesTheMovieBack)
{
    const std::string fade = fadeClip("00:01.000");
    const std::string first = videoClip("item1", "v1", "00:04.000");
    const std::string last = videoClip("item3", "v3", "00:00.500");
    writeAll(folder / "in/movie.smil", HEAD + videoLayer(first + fade + videoClip("item2", "v2") + last) + TAIL);
    openFile(folder / "in/movie.smil");
    ASSERT_TRUE(editor->problems().empty()) << editor->problems().front();
    ASSERT_EQ(editor->save(), "");
    const std::string opened = readAll(folder / "out/movie.smil");
    const auto clips = editor->screen()->timeline()->dataProvider()->source();
    ASSERT_EQ(clips.size(), 4u);
    const auto transition = clips[1];
    const auto length = transition->totalDuration();
    editor->screen()->timeline()->baseResourceViewer()->deleteClip(clips[2], true, nullptr);
    settle();
    ASSERT_EQ(editor->save(), "");
    EXPECT_NE(readAll(folder / "out/movie.smil"), opened);
    auto history = editor->factory()->commandManager();
    while (history->isUndoable()) {
        ASSERT_TRUE(history->undo());
        settle();
    }
    EXPECT_EQ(transition->totalDuration(), length);
    ASSERT_EQ(editor->save(), "");
    EXPECT_EQ(readAll(folder / "out/movie.smil"), opened);
}

// The editor only reports presses on the ruler and drags of the playhead; the host moves the playhead.
TEST_F(EditorHostTest, ThePlayheadGoesWhereTheRulerIsPressedOrThePlayheadDragged)
{
    using applications::cinefold::events::ScrubEvent;
    writeAll(folder / "in/movie.smil", HEAD + videoLayer(videoClip("item1", "v1") + videoClip("item2", "v2")) + TAIL);
    openFile(folder / "in/movie.smil");
    auto& model = applications::cinefold::data::ModelLocator::getInstance();
    const auto& rulerViewer = editor->screen()->timeline()->rulerViewer();
    ASSERT_TRUE(rulerViewer);
    auto marker = std::dynamic_pointer_cast<platform::core::IEventDispatcher>(rulerViewer->timelineMarker());
    ASSERT_TRUE(marker);
    const std::vector<std::tuple<std::shared_ptr<platform::core::IEventDispatcher>, std::string, double>> steps{
        {rulerViewer->ruler(), ScrubEvent::ON_SCRUB_POSITION_CHANGED, 2500},
        {marker, ScrubEvent::ON_SCRUBBING, 1200},
        {marker, ScrubEvent::ON_SCRUB_END, 3000}};
    for (const auto& [source, type, at] : steps) {
        SCOPED_TRACE(type);
        source->dispatchEvent(std::make_shared<ScrubEvent>(type, at));
        settle();
        EXPECT_EQ(model.markerPosition(), static_cast<int32_t>(at));
    }
}

// While a flow-text box is being edited, every key stops at it; Ctrl+S still saves, and the save holds the text
// typed so far.
TEST_F(EditorHostTest, CtrlSSavesWhileATextIsEditedAndTheSaveHoldsIt)
{
    const std::string box = "<g tovrand:className=\"TLFBox\" tovrand:textWrap=\"false\" tovrand:useOverflow=\"false\" "
        "tovrand:isOneLineShape=\"false\" tovrand:uid=\"s-caption\" tovrand:shapeName=\"caption\" tovrand:tabIndex=\"0\" "
        "tovrand:Z=\"0\" tovrand:isInBackground=\"false\" tovrand:filters=\"0\"><rect x=\"240.00\" y=\"460.00\" "
        "width=\"320.00\" height=\"80.00\" fill=\"#ffffff\" fill-opacity=\"0.00\" stroke=\"#000000\" "
        "stroke-width=\"0.00\" stroke-opacity=\"0.00\"/><textArea id=\"caption\" x=\"240.00\" y=\"460.00\" "
        "width=\"320.00\" height=\"80.00\">&lt;TextFlow xmlns='urn:text-flow:markup'&gt;&lt;p&gt;&lt;span "
        "fontSize=\"24\"&gt;Sea&lt;/span&gt;&lt;/p&gt;&lt;/TextFlow&gt;</textArea><tovrand:actions/></g>";
    std::string drawing = DRAWING;
    drawing.replace(drawing.find("<tovrand:actions/></svg>"), std::string::npos, "<tovrand:actions/>" + box + "</svg>");
    writeAll(folder / "in/movie.smil", HEAD + drawingLayer("title", "g1") + videoLayer(videoClip("item1", "v1")) + TAIL);
    writeAll(folder / "in/title.svg", drawing);
    openFile(folder / "in/movie.smil");
    ASSERT_TRUE(editor->problems().empty()) << editor->problems().front();

    // The drawing clip shown in the player, its box selected, then edited as a double click on it does.
    const auto clips = editor->screen()->timeline()->dataProvider()->source();
    ASSERT_EQ(clips.front()->uid(), "g1");
    applications::cinefold::data::ModelLocator::getInstance().setActiveClip(clips.front());
    settle();
    auto slides = editor->factory()->slideManager();
    std::shared_ptr<riaFramework::views::shapes::IShapeView> view;
    for (int i = 0; i < slides->slides().length() && !view; ++i) {
        auto slide = slides->getSlideAt(i);
        auto canvas = slide ? slide->view() : nullptr;
        for (const auto& shown : canvas ? canvas->shapeViewList() : riaFramework::views::ArtCanvas::ShapeViews{})
            if (std::dynamic_pointer_cast<riaFramework::views::shapes::ITextView>(shown))
                view = shown;
        if (view) {
            slides->setCurrentSlide(slide);
            auto selection = std::dynamic_pointer_cast<riaFramework::managers::SelectionManager>(slide->controller()->selectionManager());
            ASSERT_TRUE(selection);
            selection->processSelection(riaFramework::managers::SelectionManager::ShapeViews{view});
        }
    }
    ASSERT_TRUE(view);
    auto text = std::dynamic_pointer_cast<riaFramework::views::shapes::ITextView>(view);
    ASSERT_TRUE(text && text->controller());
    text->controller()->startEditing(-1, -1);
    ASSERT_TRUE(text->controller()->selectable());

    test::InputInjector input(stage);
    using platform::runtime::KeyboardEvent;
    for (const char c : std::string("side"))
        input.key(static_cast<uint32_t>(std::toupper(c)), static_cast<uint32_t>(c));
    int saves = 0;
    editor->addEventListener(MovieEditor::PROJECT_SAVED, [&](platform::core::Event&) { ++saves; });
    input.key(static_cast<uint32_t>('S'), static_cast<uint32_t>('s'), KeyboardEvent::CONTROL);
    settle();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(text->controller()->selectable());
    EXPECT_NE(readAll(folder / "out/title.svg").find("Seaside"), std::string::npos) << readAll(folder / "out/title.svg");
}

// Drawing on the drawing clip over the movie, by the pointer as a person does: the clip shown by a click on
// its track, "Rectangle", a drag on an empty part of the canvas. The canvas's own background stays hidden
// after the tool returns to selection, so the movie still shows through around the shapes.
TEST_F(EditorHostTest, ARectangleDrawnOnTheDrawingClipJoinsItsDrawingAndTheMovieStillShowsThrough)
{
    const std::string sun = "<rect id=\"sun\" x=\"40.00\" y=\"40.00\" width=\"160.00\" height=\"120.00\" "
        "tovrand:uid=\"s-sun\" tovrand:shapeName=\"sun\" tovrand:tabIndex=\"0\" tovrand:Z=\"0\" "
        "tovrand:isInBackground=\"false\" tovrand:filters=\"0\" fill=\"#ffcc00\" fill-opacity=\"1.00\" "
        "stroke=\"#000000\" stroke-width=\"2.00\" stroke-opacity=\"1.00\"><tovrand:actions/></rect>";
    std::string drawing = DRAWING;
    drawing.replace(drawing.find("<tovrand:actions/></svg>"), std::string::npos, "<tovrand:actions/>" + sun + "</svg>");
    writeAll(folder / "in/movie.smil", HEAD + drawingLayer("title", "g1") + videoLayer(videoClip("item1", "v1")) + TAIL);
    writeAll(folder / "in/title.svg", drawing);
    openFile(folder / "in/movie.smil");
    ASSERT_TRUE(editor->problems().empty()) << editor->problems().front();
    auto history = editor->factory()->commandManager();

    // The preview (640x360 at the top left) shows the 800x600 drawing fitted: 0.6 times, from x 80.
    test::InputInjector input(stage);
    input.click(276, 520);  // the drawing clip, 0.5 s into it
    settle();
    const auto emptyCanvas = [&] { return stage->render()->getPixel(480, 300); };
    const uint32_t before = emptyCanvas();
    EXPECT_NE(stage->render()->getPixel(150, 60), before) << "the drawing's rectangle is not shown";
    // "Rectangle", the second drawing-mode button.
    const auto button = editor->screen()->drawingModes()->getChildAt(1)->getBounds(stage.get());
    input.click(button.x + button.width / 2, button.y + button.height / 2);
    ASSERT_EQ(editor->factory()->drawingManager()->currentDrawingMode(), "rectangle");
    input.press(300, 100);
    for (int i = 1; i <= 10; ++i) {
        clock.advanceFrames(1);
        input.move(300 + 10 * i, 100 + 8 * i);
    }
    input.release(400, 180);
    settle();
    ASSERT_TRUE(history->isUndoable());
    EXPECT_EQ(std::string(history->getLastCommand()->className()), "riaFramework.commands::CreateRectangleCommand");
    EXPECT_EQ(emptyCanvas(), before) << "the canvas's background shows over the movie";

    ASSERT_EQ(editor->save(), "");
    const std::string saved = readAll(folder / "out/title.svg");
    std::size_t rects = 0;
    for (auto at = saved.find("<rect"); at != std::string::npos; at = saved.find("<rect", at + 1))
        ++rects;
    EXPECT_EQ(rects, 2u) << saved;
}

// An edit that adds a clip reaches the saved document, also through its undo and redo: the sequence
// manager keeps the tracks' clip list.
TEST_F(EditorHostTest, ASplitIsSavedAndItsUndoAndRedoToo)
{
    const std::string whole = videoClip("item1", "v1", "00:04.000");
    writeAll(folder / "in/movie.smil", HEAD + videoLayer(whole) + TAIL);
    openFile(folder / "in/movie.smil");
    auto& model = applications::cinefold::data::ModelLocator::getInstance();
    const auto clips = editor->screen()->timeline()->dataProvider()->source();
    ASSERT_EQ(clips.size(), 1u);
    // The clip in the player, as a click on it puts it there (the test's media have no pictures to show).
    editor->player()->controller()->context()->setModel(clips.front());
    const auto videos = [&] {
        EXPECT_EQ(editor->save(), "");
        const std::string saved = readAll(folder / "out/movie.smil");
        std::vector<std::string> durations;
        for (auto at = saved.find("<video"); at != std::string::npos; at = saved.find("<video", at + 1)) {
            const auto dur = saved.find("dur=\"", at) + 5;
            durations.push_back(saved.substr(dur, saved.find('"', dur) - dur));
        }
        return durations;
    };
    model.setMarkerPosition(1600);  // on a frame of 25 a second
    editor->screen()->timeline()->timelineController()->dispatchEvent(
        std::make_shared<kernel::events::MediaClipEvent>(applications::cinefold::controllers::TimelineController::ON_SPLIT_CLICKED));
    settle();
    const std::vector<std::string> split{"00:01.600", "00:02.400"};
    EXPECT_EQ(videos(), split);
    auto history = editor->factory()->commandManager();
    ASSERT_TRUE(history->undo());
    settle();
    EXPECT_EQ(videos(), std::vector<std::string>{"00:04.000"});
    ASSERT_TRUE(history->redo());
    settle();
    EXPECT_EQ(videos(), split);
}

// Each bad file gives one error line and a message in the window; the editor opens what it can and stays usable:
// the good project opens after it.
TEST_F(EditorHostTest, WhatCannotBeReadIsToldOnceAndTheRestOpens)
{
    const std::string whole = HEAD + videoLayer(videoClip("item1", "v1")) + TAIL;
    struct Case {
        const char* what;
        std::string document;
        const char* telling;
        std::vector<std::string> uids;
    };
    const std::vector<Case> cases{
        {"not well-formed", "<smil><par></smil>", "not well-formed", {}},
        {"cut short", whole.substr(0, whole.size() - 30), "not well-formed", {}},
        {"a missing drawing", HEAD + drawingLayer("gone", "g1") + videoLayer(videoClip("item1", "v1")) + TAIL,
            "\"gone\" is missing", {"g1", "v1"}},  // the clip of the missing drawing stays, to be saved as read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors->lines.clear();
        writeAll(folder / "in/bad.smil", c.document);
        openFile(folder / "in/bad.smil");
        EXPECT_EQ(linesTelling(c.telling), 1u);
        EXPECT_NE(editor->message().find(c.telling), std::string::npos) << editor->message();
        EXPECT_EQ(editor->screen()->message(), editor->message());
        EXPECT_EQ(clipUids(), c.uids);
        if (!c.uids.empty()) {
            ASSERT_EQ(editor->save(), "");
            EXPECT_NE(readAll(folder / "out/bad.smil").find("tovrand:uid=\"g1\""), std::string::npos);
        }

        writeAll(folder / "in/good.smil", whole);
        openFile(folder / "in/good.smil");
        EXPECT_TRUE(editor->problems().empty());
        EXPECT_EQ(clipUids(), (std::vector<std::string>{"v1"}));
        EXPECT_EQ(editor->screen()->message(), "");
    }
}

TEST_F(EditorHostTest, MediaTheServerDoesNotKnowLeaveTheOtherClipsOpen)
{
    writeAll(folder / "in/movie.smil",
        HEAD + videoLayer(videoClip("item1", "v1") + videoClip("lost", "v2") + videoClip("item3", "v3")) + TAIL);
    openFile(folder / "in/movie.smil");
    const auto uids = clipUids();
    EXPECT_NE(std::find(uids.begin(), uids.end(), "v1"), uids.end());
    EXPECT_NE(std::find(uids.begin(), uids.end(), "v3"), uids.end());
    EXPECT_EQ(editor->save(), "");
}

// Logical names with "&", "#", "/" and ".." read their drawings from escaped files beside the project and save
// under the same escaped names, inside the out folder.
TEST_F(EditorHostTest, NamesWithMarksSeparatorsAndDotsOpenAndSaveInsideTheirFolders)
{
    writeAll(folder / "in/movie.smil", HEAD + drawingLayer("a&amp;b#c", "g1") + drawingLayer("../up", "g2") +
                                          drawingLayer("..", "g3") + videoLayer(videoClip("item1", "v1")) + TAIL);
    for (const std::string name : {"a&b#c", "..%2Fup", "%2E%2E"})
        writeAll(folder / "in" / (name + ".svg"), DRAWING);
    openFile(folder / "in/movie.smil");
    EXPECT_TRUE(editor->problems().empty()) << editor->problems().front();
    EXPECT_EQ(clipUids().size(), 4u);
    ASSERT_EQ(editor->save(), "");
    for (const std::string name : {"a&b#c.svg", "..%2Fup.svg", "%2E%2E.svg", "movie.smil"})
        EXPECT_TRUE(fs::exists(folder / "out" / name)) << name;
    EXPECT_FALSE(fs::exists(folder / "up.svg"));
}

// Shapes the editor makes no view for (ellipses among them) are shown by nothing in it, but a save keeps them
// where the drawing held them, as they were read.
TEST_F(EditorHostTest, ShapesWithoutAViewInTheEditorAreSavedWhereTheyWere)
{
    const std::string ellipse = "<ellipse id=\"ShapeEllipse\" cx=\"240.00\" cy=\"120.00\" rx=\"40.00\" ry=\"20.00\" "
        "tovrand:uid=\"e-1\" tovrand:shapeName=\"ShapeEllipse\" tovrand:tabIndex=\"1\" tovrand:Z=\"0\" "
        "tovrand:isInBackground=\"false\" tovrand:filters=\"0\" fill=\"#00ff00\" fill-opacity=\"1.00\" "
        "stroke=\"#0000ff\" stroke-width=\"1.00\" stroke-opacity=\"1.00\"><tovrand:actions/></ellipse>";
    const std::string rect = "<rect id=\"sun\" x=\"40.00\" y=\"40.00\" width=\"160.00\" height=\"120.00\" "
        "tovrand:uid=\"s-sun\" tovrand:shapeName=\"sun\" tovrand:tabIndex=\"2\" tovrand:Z=\"0\" "
        "tovrand:isInBackground=\"false\" tovrand:filters=\"0\" fill=\"#ffcc00\" fill-opacity=\"1.00\" "
        "stroke=\"#000000\" stroke-width=\"2.00\" stroke-opacity=\"1.00\"><tovrand:actions/></rect>";
    std::string second = ellipse;
    second.replace(second.find("e-1"), 3, "e-2");
    std::string drawing = DRAWING;
    drawing.replace(drawing.find("<tovrand:actions/></svg>"), std::string::npos,
        "<tovrand:actions/>" + ellipse + rect + second + "</svg>");
    writeAll(folder / "in/movie.smil", HEAD + drawingLayer("title", "g1") + videoLayer(videoClip("item1", "v1")) + TAIL);
    writeAll(folder / "in/title.svg", drawing);
    openFile(folder / "in/movie.smil");
    ASSERT_TRUE(editor->problems().empty()) << editor->problems().front();

    ASSERT_EQ(editor->save(), "");
    const std::string saved = readAll(folder / "out/title.svg");
    const auto ellipseAt = saved.find("tovrand:uid=\"e-1\"");
    const auto rectAt = saved.find("tovrand:uid=\"s-sun\"");
    ASSERT_NE(ellipseAt, std::string::npos) << saved;
    ASSERT_NE(rectAt, std::string::npos) << saved;
    EXPECT_LT(ellipseAt, rectAt) << "the first ellipse stays below the rectangle";
    const auto secondAt = saved.find("tovrand:uid=\"e-2\"");
    ASSERT_NE(secondAt, std::string::npos) << saved;
    EXPECT_GT(secondAt, rectAt) << "the second stays above it";
    EXPECT_EQ(secondAt, saved.rfind("tovrand:uid=\"e-2\"")) << "written once";
    EXPECT_NE(saved.find("rx=\"40.00\""), std::string::npos) << saved;
}

// An editor whose saves go into the folder of the file it opens.
class EditorSavingBesideItsInputTest : public EditorHostTest {
protected:
    std::string outFolder() const override { return "in"; }
};

TEST_F(EditorSavingBesideItsInputTest, SavingIntoTheOpenedFolderIsRefusedAndWritesNothing)
{
    const std::string text = HEAD + videoLayer(videoClip("item1", "v1")) + TAIL;
    writeAll(folder / "in/movie.smil", text);
    openFile(folder / "in/movie.smil");
    const auto reason = editor->save();
    EXPECT_NE(reason.find("write over"), std::string::npos) << reason;
    EXPECT_EQ(linesTelling("Cannot save the project"), 1u);
    EXPECT_NE(editor->screen()->message().find("Cannot save the project"), std::string::npos);
    EXPECT_EQ(readAll(folder / "in/movie.smil"), text);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "in"), fs::directory_iterator()), 1);
}

TEST_F(EditorHostTest, AThousandClipsOpenAndSave)
{
    openAndSaveClips(1000);
}

// Labelled long: minutes under the sanitizers. The preloader is up while it opens, the window shows the clips,
// an edit goes into the save, and the saved movie opens and saves again to the same bytes.
TEST_F(EditorHostTest, TenThousandClipsOpenAndSave)
{
    constexpr int count = 10000;
    const auto empty = stage->render()->clone();
    const std::string document = longMovie(count);
    ASSERT_GE(document.size(), MovieEditor::LARGE_DOCUMENT_BYTES);
    writeAll(folder / "in/long.smil", document);
    const int before = opened;
    editor->open(ProjectFiles::readFile(folder / "in/long.smil"));
    EXPECT_TRUE(editor->opening());
    EXPECT_TRUE(editor->preloaderShown());
    ASSERT_TRUE(editortest::waitForOpen(clock, opened, before)) << "the project was never opened";
    settle();
    EXPECT_FALSE(editor->preloaderShown());
    ASSERT_TRUE(editor->problems().empty()) << editor->problems().front();
    ASSERT_EQ(clipUids().size(), static_cast<std::size_t>(count));

    auto renderer = editortest::find<applications::cinefold::itemRenderer::ClipItemRenderer>(
        stage, [](applications::cinefold::itemRenderer::ClipItemRenderer& r) { return r.clip() && r.clip()->uid() == "v0"; });
    ASSERT_TRUE(renderer) << "the first clip is not on the tracks";
    const auto bounds = renderer->getBounds(stage.get());
    const int x = static_cast<int>(bounds.x + bounds.width / 2), y = static_cast<int>(bounds.y + bounds.height / 2);
    EXPECT_NE(stage->render()->getPixel(x, y), empty->getPixel(x, y)) << "the first clip is not drawn";

    const auto clips = editor->screen()->timeline()->dataProvider()->source();
    editor->screen()->timeline()->baseResourceViewer()->deleteClip(clips[count / 2], true, nullptr);
    settle();
    ASSERT_EQ(editor->save(), "");
    const std::string saved = readAll(folder / "out/long.smil");
    EXPECT_EQ(videosIn(saved), static_cast<std::size_t>(count - 1));
    EXPECT_EQ(saved.find("tovrand:uid=\"v" + std::to_string(count / 2) + "\""), std::string::npos);

    fs::rename(folder / "out/long.smil", folder / "in/long.smil");
    openFile(folder / "in/long.smil");
    ASSERT_TRUE(editor->problems().empty()) << editor->problems().front();
    ASSERT_EQ(editor->save(), "");
    EXPECT_EQ(readAll(folder / "out/long.smil"), saved);
}

// An open in slices gives what an open at once gives; a close while it runs stops it where it stands, keeps
// nothing to save, and the next open reads the whole movie.
TEST_F(EditorHostTest, AnOpenInSlicesCanBeClosedAndOpensAgain)
{
    constexpr int count = 1000;
    writeAll(folder / "in/long.smil", longMovie(count));
    openFile(folder / "in/long.smil");
    ASSERT_EQ(editor->save(), "");
    const std::string whole = readAll(folder / "out/long.smil");

    // A slice of the fewest clips at a time.
    editor->serializer()->setSliceMs(1e-9);
    const int before = opened;
    editor->open(ProjectFiles::readFile(folder / "in/long.smil"));
    // The layers are read, a slice a millisecond, then the clips go to the tracks.
    const auto handing = [&] { return editor->serializer()->clipsHandedOver() > 0; };
    for (int i = 0; i < 1000 && !handing(); ++i) {
        clock.runUntil(handing, 5);
        clock.advance(1);
    }
    clock.advance(5);
    ASSERT_TRUE(editor->opening());
    const std::size_t handed = editor->serializer()->clipsHandedOver();
    EXPECT_GT(handed, 0u);
    EXPECT_LT(handed, static_cast<std::size_t>(count));
    EXPECT_TRUE(editor->requestClose());
    EXPECT_FALSE(editor->opening());
    EXPECT_FALSE(editor->serializer()->reading());
    clock.advance(1000);
    settle();
    EXPECT_EQ(opened, before);
    EXPECT_FALSE(editor->hasProject());
    EXPECT_EQ(editor->save(), "no project is open");
    EXPECT_EQ(readAll(folder / "out/long.smil"), whole);

    openFile(folder / "in/long.smil");
    EXPECT_EQ(clipUids().size(), static_cast<std::size_t>(count));
    ASSERT_EQ(editor->save(), "");
    EXPECT_EQ(readAll(folder / "out/long.smil"), whole);
}

// An open that waits longer than half a second shows the preloader until it ends; a close then cancels it.
TEST_F(EditorHostTest, AnOpenThatWaitsShowsThePreloaderAndACloseCancelsIt)
{
    // A transition of its own name, so that no earlier open has its model.
    server().handle("GET", "/content/xml", [](const test::Request& request) {
        test::Response stalled = test::Response::text(200, "<item/>", "text/xml");
        stalled.stallAfterBodyBytes = 0;
        return logicalNameOf(request) == "stalledFade" ? stalled : videoItem(logicalNameOf(request));
    });
    const std::string fade = "<img tovrand:objectType=\"content_image_transition\" tovrand:logicalName=\"stalledFade\" "
                             "tovrand:uid=\"t1\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"00:00.500\"/>";
    writeAll(folder / "in/movie.smil", HEAD + videoLayer(videoClip("item1", "v1") + fade + videoClip("item2", "v2")) + TAIL);
    editor->open(ProjectFiles::readFile(folder / "in/movie.smil"));
    clock.runUntil([] { return false; }, 50);
    clock.advance(MovieEditor::PRELOADER_DELAY_MS - 100);
    EXPECT_TRUE(editor->opening());
    EXPECT_FALSE(editor->preloaderShown());
    clock.advance(200);
    EXPECT_TRUE(editor->preloaderShown());
    EXPECT_TRUE(editortest::find<gui::controls::PreloaderBase>(stage, [](gui::controls::PreloaderBase&) { return true; }))
        << "the preloader is not on the stage";

    EXPECT_TRUE(editor->requestClose());
    EXPECT_FALSE(editor->opening());
    EXPECT_FALSE(editor->preloaderShown());
    EXPECT_FALSE(editortest::find<gui::controls::PreloaderBase>(stage, [](gui::controls::PreloaderBase&) { return true; }));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(editor->save(), "no project is open");
}

// The editor's parts go with the editor, however many frames ran after the project opened.
class EditorPartsGoWithItTest : public EditorHostTest {
protected:
    void TearDown() override
    {
        EditorHostTest::TearDown();
        EXPECT_TRUE(factory.expired());
        EXPECT_TRUE(player.expired());
        EXPECT_TRUE(sequence.expired());
    }
    // Opens a project of two videos, runs the frames, and watches the factory, the player and the sequence.
    void openAndRun(int frames)
    {
        writeAll(folder / "in/movie.smil", HEAD + videoLayer(videoClip("item1", "v1") + videoClip("item2", "v2")) + TAIL);
        openFile(folder / "in/movie.smil");
        EXPECT_TRUE(editor->problems().empty());
        clock.advanceFrames(frames);
        factory = editor->factory();
        player = editor->player();
        sequence = editor->sequence();
    }

    std::weak_ptr<const void> factory;
    std::weak_ptr<const void> player;
    std::weak_ptr<const void> sequence;
};

TEST_F(EditorPartsGoWithItTest, RightAfterTheOpening)
{
    openAndRun(0);
}

TEST_F(EditorPartsGoWithItTest, AfterAFrameThatFollowsTheOpening)
{
    openAndRun(1);
}

}  // namespace
