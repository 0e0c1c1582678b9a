// The editor built by a host in its ten steps, then shown: what each part was handed and in which order.
// Before any header that declares applications::cinefold::gui: the player headers name the toolkit's
// gui::controls unqualified.
#include "applications/cinefold/views/CompositeMediaPlayerController.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cinefold/player/LayeredPlayer.h"
#include "applications/cinefold/timeline/controller/ControllerFixture.h"

#include "applications/cinefold/controls/layerSoundControl/LayerSoundControl.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/TransitionManager.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/CompositeMediaPlayerController.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cinefold/views/timeline/BaseResourceChart.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cinefold/views/timeline/RulerViewer.h"
#include "applications/cinefold/views/timeline/TimelineControllerViewerBase.h"
#include "applications/cinefold/views/timeline/TimelineEditorBase.h"
#include "applications/cinefold/views/timeline/TimelineViewerBase.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "gui/controls/MediaPlayer.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/plugin/events/PluginModuleEvent.h"
#include "kernel/support/RegistryScope.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/ui/ClassFactory.h"

#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::views::BaseResourceChart;
using applications::cinefold::views::BaseResourceViewer;
using applications::cinefold::views::RulerViewer;
using applications::cinefold::views::TimelineControllerViewerBase;
using applications::cinefold::views::TimelineEditorBase;
using applications::cinefold::views::TimelineViewerBase;
using Calls = std::vector<std::string>;

// The sequence manager of the controller tests, also noting the factory it is given.
class HostSequence : public controllertest::RecordingSequence {
public:
    // The log is held by reference, so it must outlive this object. The fixture declares calls
    // ahead of the sequence manager and the player for that reason.
    explicit HostSequence(Calls& log) : m_log(log) {}
    void setFactory(std::shared_ptr<applications::cinefold::timeline::ICinefoldFactory> value) override
    {
        // The entry is written before the base class runs, and before value is moved from, after
        // which the test for null would no longer tell anything. The fixture's destructor passes
        // null, which adds a "no factory" entry once the test body is over.
        m_log.push_back(value ? "sequence manager: factory" : "sequence manager: no factory");
        RecordingSequence::setFactory(std::move(value));
    }

private:
    Calls& m_log;
};

// The layered preview player as an editor host has it: the factory goes to its controller, which makes the
// canvas's slide, and the slide's canvas onto its surface.
class HostPlayer : public gui::controls::MediaPlayer, public applications::cinefold::views::ICompositeMediaPlayer {
public:
    explicit HostPlayer(Calls& log) : m_log(log) {}
    // These four answer the interface with empty bodies and leave no entry, so they cannot disturb
    // the exact call list that the first test compares.
    void disableButtons() override {}
    void enablePlayButton() override {}
    void changeInPoint() override {}
    void changeOutPoint() override {}
    // Hands the factory on in two steps with the log entry between them, so the entry tells
    // whether the slide was there before the canvas received the factory. The value must not be
    // null, as its slide manager is read here.
    void setFactory(std::shared_ptr<applications::cinefold::timeline::ICinefoldFactory> value) override
    {
        // The next line dereferences controller(), so one has to exist by then. The fixture's
        // constructor has already made this call once before build() gets here.
        initializeController();
        // A cast to a reference throws std::bad_cast when the type does not match, so
        // createController() below has to go on returning a CompositeMediaPlayerController.
        dynamic_cast<applications::cinefold::views::CompositeMediaPlayerController&>(*controller()).setFactory(value);
        auto bridge = std::dynamic_pointer_cast<applications::cinefold::managers::MovieSlideManager>(value->slideManager());
        // Both a slide manager of another type and a missing slide end in "no slide", and the
        // first test expects "slide made" as the very first entry.
        m_log.push_back(bridge && bridge->currentSlide() ? "player: factory, slide made" : "player: factory, no slide");
        surface()->setFactory(value);
    }
    // The cast gives null for any other container type. setFactory() uses the result unchecked and
    // build() passes it to the editor, so createMediaContainer() must keep making a
    // CompositeMediaContainer.
    std::shared_ptr<applications::cinefold::views::CompositeMediaContainer> surface() const
    {
        return std::dynamic_pointer_cast<applications::cinefold::views::CompositeMediaContainer>(mediaContainer());
    }

protected:
    std::shared_ptr<gui::controls::MediaPlayerController> createController() override
    {
        return std::make_shared<applications::cinefold::views::CompositeMediaPlayerController>(this);
    }
    std::shared_ptr<gui::controls::IMediaContainer> createMediaContainer() override
    {
        return std::make_shared<applications::cinefold::views::CompositeMediaContainer>();
    }

private:
    Calls& m_log;
};

// The host's tracks view names the editor's clip renderer and notes each track it makes.
class HostTracks : public BaseResourceViewer {
public:
    explicit HostTracks(Calls& log) : m_log(log) {}

protected:
    // Gives the tracks view a class factory instead of a renderer: the lambda makes a new
    // ClipItemRenderer on each call, so no two clips made through it share one.
    std::shared_ptr<platform::ui::ClassFactory> itemRenderer() const override
    {
        return std::make_shared<platform::ui::ClassFactory>(
            "ClipItemRenderer", [] { return std::make_shared<applications::cinefold::itemRenderer::ClipItemRenderer>(); });
    }
    TimelineContainerPtr createTimelineContainer() override
    {
        // Noted before the base class makes the track, so the number of "track" entries is the
        // number of times the view asked for one: two for the project's two layers.
        m_log.push_back("track");
        return BaseResourceViewer::createTimelineContainer();
    }

private:
    Calls& m_log;
};

// The host's header column makes one header a row for each layer.
class HostHeaders : public TimelineViewerBase {
public:
    explicit HostHeaders(Calls& log) : m_log(log) {}

protected:
    // The layer must not be null, since its label goes into the log. The row index is passed on to
    // the header, and prepareLayer() reads it back to place the row.
    HeaderPtr createLayerSoundControl(const std::shared_ptr<applications::cinefold::data::LayerData>& layer,
        int32_t index) override
    {
        m_log.push_back("header " + layer->label());
        return std::make_shared<applications::cinefold::controls::LayerSoundControl>(layer, index, timelineHeight());
    }
    void prepareLayer(const HeaderPtr& header) override
    {
        // Rows are stacked by index, each a track's height plus one grid line: index 0 stands at
        // 0, index 2 two heights and two lines further down. Leaving out the line would let the
        // headers drift from that spacing by one line for each row.
        header->setY(header->index() * (timelineHeight() + gridLineThickness()));
    }

private:
    Calls& m_log;
};

// A controls bar in the editor state with undo and redo buttons, completing its creation when shown.
class HostBar : public TimelineControllerViewerBase {
public:
    HostBar()
    {
        // The bar knows a single state, EDITOR, with both of its lists empty.
        setStates({{EDITOR, {}, {}}});
        setPlayButton(std::make_shared<applications::cinefold::views::TimelinePlayPauseButton>());
        setUndoButton(std::make_shared<applications::cinefold::views::TimelineButton>());
        setRedoButton(std::make_shared<applications::cinefold::views::TimelineButton>());
        // The listener captures this without a share in the bar. That holds because it is
        // registered on the bar itself. The buttons are set above, before CREATED can be raised,
        // so onCreationComplete() finds them in place.
        addEventListener(CREATED, [this](platform::core::Event&) { onCreationComplete(); });
    }
};

// The host's container: its own tracks view, header column and bar, each hook noted as it runs.
class HostEditor : public TimelineEditorBase {
public:
    // The object is made through TimelineEditorBase::make, and the hooks below depend on m_log.
    // They must not be called from the base constructor: m_log is not bound then, and a virtual
    // call would not reach these overrides.
    explicit HostEditor(Calls& log) : m_log(log) {}

protected:
    // Each hook notes its name first and then makes the part, so the log shows the order in which
    // the parts were asked for. The controller, the chart and the ruler come from the base class;
    // the bar, the headers and the tracks are the host's own.
    std::shared_ptr<applications::cinefold::controllers::ITimelineController> createTimelineController() override
    {
        m_log.push_back("createTimelineController");
        return TimelineEditorBase::createTimelineController();
    }
    std::shared_ptr<TimelineControllerViewerBase> createTimelineControllerViewer() override
    {
        m_log.push_back("createTimelineControllerViewer");
        return std::make_shared<HostBar>();
    }
    std::shared_ptr<TimelineViewerBase> createTimelineViewer() override
    {
        m_log.push_back("createTimelineViewer");
        // Headers and tracks get the editor's own log, so their entries fall into one list with
        // the hooks and their order relative to each other can be compared.
        return std::make_shared<HostHeaders>(m_log);
    }
    std::shared_ptr<BaseResourceChart> createResourceChart() override
    {
        m_log.push_back("createResourceChart");
        return TimelineEditorBase::createResourceChart();
    }
    std::shared_ptr<BaseResourceViewer> createResourceViewer() override
    {
        m_log.push_back("createResourceViewer");
        return std::make_shared<HostTracks>(m_log);
    }
    std::shared_ptr<applications::cinefold::views::IRulerViewerBase> createRulerViewer() override
    {
        m_log.push_back("createRulerViewer");
        return TimelineEditorBase::createRulerViewer();
    }

private:
    Calls& m_log;
};

// Two layers. The Video layer is a seq, so its clips follow each other: sea runs for 4 s and sand,
// which has no begin of its own, starts at 4000 ms. The Audio layer is a par, so waves states its
// begin of 1 s. The uids must match the names of the models made in the fixture's constructor.
const std::string PROJECT
    = "<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
      "xmlns:tovrand=\"http://www.tovrand.com/smil\" tovrand:type=\"video\" tovrand:creator=\"Bo\" "
      "tovrand:themeContentItemId=\"0\"><head/><body><par>"
      "<seq tovrand:layerVolume=\"100\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" "
      "tovrand:layerLock=\"false\" tovrand:layerColor=\"0\" tovrand:layerTitle=\"Video\" "
      "tovrand:layerType=\"VIDEO_LAYER\" tovrand:altered=\"false\">"
      "<video tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"sea\" tovrand:uid=\"sea\" "
      "tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"00:04.000\"/>"
      "<video tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"sand\" tovrand:uid=\"sand\" "
      "tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"00:03.000\"/></seq>"
      "<par tovrand:layerVolume=\"100\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" "
      "tovrand:layerLock=\"false\" tovrand:layerColor=\"0\" tovrand:layerTitle=\"Audio\" "
      "tovrand:layerType=\"AUDIO_LAYER\" tovrand:altered=\"false\">"
      "<audio tovrand:objectType=\"content_sound\" tovrand:logicalName=\"waves\" tovrand:uid=\"waves\" "
      "tovrand:volume=\"1.00\" tovrand:mute=\"false\" begin=\"00:01.000\" dur=\"00:05.000\"/></par>"
      "</par></body></smil>";

// An application root with its workspace on a stage, and the media of the project in the registry.
class EditorHostTest : public testing::Test {
protected:
    // Sets up what exists before a host starts on the editor: the root with its context, the
    // stage, and the player already laid out. Neither the factory nor the editor is made here;
    // both stay null until build().
    EditorHostTest()
    {
        riaFramework::managers::FontManager::resetInstance();
        player->initializeController();
        workspace->initialize();
        root->setContext(workspace);
        // The former root is kept so that the destructor can put it back, because the root is
        // shared by the whole test process.
        previousRoot = applications::cms::CMSApplication::setRoot(root);
        stage->addChild(root->display);
        platform::ui::PopUpManager::instance().setApplicationRoot(root->display);
        // The preview below the editor's 400 rows.
        root->display->addChild(player);
        // 420 leaves a gap of 20 rows under the editor, and 420 + 225 = 645 still fits the stage's
        // 650 rows.
        player->setY(420);
        player->setWidth(400);
        player->setHeight(225);
        // Lays the player out at once instead of waiting for the clock, so its size is settled
        // before build() hands its surface around.
        player->validateNow();
        // The lengths are in milliseconds and agree with the dur values in PROJECT: 4000 for
        // "00:04.000" and 3000 for "00:03.000". Change both together.
        for (const auto& [name, length] : {std::pair{"sea", 4000}, std::pair{"sand", 3000}})
            kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>(
                "", name, "", "", "content_video_h264")->setDuration(length);
        kernel::dataModel::ObjectFactory::create<kernel::contentModels::SoundModel>("", "waves", "", "", "content_sound")
            ->setDuration(5000);
    }
    // Takes everything down from the editor outwards: first the editor, then the display tree,
    // then the managers shared by the process, which would otherwise carry this test's objects
    // into the next one.
    ~EditorHostTest() override
    {
        // The editor is null in a test that never calls build(), such as the one for the base
        // container.
        if (editor) {
            // There is no parent if build() stopped before its tenth step, for instance because
            // the project was not read.
            if (editor->parent())
                editor->parent()->removeChild(editor.get());
            editor->clear();
        }
        // Released here and not with the other members, which are destroyed only after this body.
        // The editor would otherwise outlive the managers that are reset below.
        editor.reset();
        platform::ui::PopUpManager::instance().reset();
        root->display->removeChild(player);
        stage->removeChild(root->display);
        applications::cms::CMSApplication::setRoot(previousRoot);
        applications::cinefold::managers::LayerManager::getInstance().setLayers({});
        applications::cinefold::timeline::UsedClipsManager::getInstance().setFactory(nullptr);
        // Only build() makes the factory, so this part is skipped for the same tests as the
        // editor's.
        if (factory) {
            if (auto bridge = std::dynamic_pointer_cast<applications::cinefold::managers::MovieSlideManager>(
                    factory->slideManager())) {
                // The slide is emptied while the factory that owns its manager is still usable;
                // dispose() comes last.
                bridge->removeAllLayers();
                bridge->clear();
            }
            // The sequence manager lets go of the factory before it is disposed, so it is not left
            // with a disposed one.
            smil->setFactory(nullptr);
            factory->dispose();
        }
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
        applications::cinefold::managers::SVGVideoManager::setInstance(nullptr);
        riaFramework::factories::Visitor::setInstance(nullptr);
        riaFramework::managers::FontManager::resetInstance();
        // The model locator is shared as well. Only the active clip and the marker are set back
        // here, so a test that changes the zoom has to restore it itself.
        auto& model = applications::cinefold::data::ModelLocator::getInstance();
        model.setActiveClip(nullptr);
        model.setMarkerPosition(0);
    }

    // The host's ten steps.
    void build()
    {
        // 1. The sequence manager first: the parts copy it when they are made.
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(smil);
        // An empty collection, given before the container is made, to be filled when the project
        // is read.
        smil->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>());
        // 2.-4. The factory, to the player (which makes the slide), the sequence manager and the used clips.
        factory = applications::cinefold::factory::CinefoldFactory::create();
        // Runs HostPlayer::setFactory(), which writes the first log entry. It has to come before
        // the sequence manager's line to match the expected order.
        player->setFactory(factory);
        smil->setFactory(factory);
        applications::cinefold::timeline::UsedClipsManager::getInstance().setFactory(factory);
        // 5. The container with the host's parts.
        editor = TimelineEditorBase::make<HostEditor>(calls);
        // 6. The player and its parts.
        editor->setCanvas(player);
        editor->setMediaContainer(player->surface());
        editor->setMediaControllerViewer(nullptr);
        // 7. The factory to the controller and the tracks view.
        editor->timelineController()->setFactory(factory);
        editor->baseResourceViewer()->setFactory(factory);
        // 8. The bar is told its editor and controller.
        editor->timelineControllerViewer()->setTimelineEditor(editor);
        editor->timelineControllerViewer()->setTimelineController(editor->timelineController());
        // 9. The project: the reader fills the layers and hands each clip to the container.
        editor->clear();
        // The reader is a member and not a local, so it lives on after build() returns.
        serializer = std::make_unique<applications::cinefold::serialization::Serializer>();
        serializer->setFactory(factory);
        // The entry is written before the clip is handed on, so anything the container logs while
        // taking the clip would show up after the clip's name.
        serializer->createInstances = [this](const kernel::content::MediaClipPtr& clip) {
            calls.push_back("clip " + clip->logicalName());
            editor->createInstances(clip);
        };
        bool read = false;
        serializer->addEventListener(applications::cinefold::serialization::SerializationEvent::SERIALIZATION_FINISHED,
            [&](platform::core::Event&) { read = true; });
        serializer->deSerialize(PROJECT);
        // Reading may end later than the call to deSerialize(), so the clock is driven until the
        // finished event has set the flag, with 2000 as the limit.
        clock.runUntil([&] { return read; }, 2000);
        // A fatal assertion in a helper returns from the helper only. build() ends here, but the
        // calling test body goes on.
        ASSERT_TRUE(read);
        editor->invalidate();
        // This entry parts the log in two: what was called while building, and what happens only
        // once the container is shown.
        calls.push_back("read");
        // 10. On the screen.
        editor->baseResourceViewer()->addEventListener(BaseResourceViewer::RENDERERS_CREATED,
            [this](platform::core::Event&) { calls.push_back("renderersCreated"); });
        // The listener above is registered before the editor goes on the display, so the event is
        // caught however early it is raised.
        root->display->addChild(editor);
        editor->setWidth(1000);
        editor->setHeight(400);
        settle();
    }
    // The stage drawn; with EDITOR_LAYOUT_PNG set, also written to that prefix + name + ".png" to look at.
    std::shared_ptr<platform::display::BitmapData> snapshot(const std::string& name)
    {
        auto frame = stage->render();
        // Without the variable getenv gives null and only the drawn frame is returned. With it set
        // to "out/", snapshot("expanded") also writes "out/expanded.png".
        if (const char* prefix = std::getenv("EDITOR_LAYOUT_PNG")) {
            const auto png = frame->encodePNG();
            // A file that cannot be opened is passed over, as the picture is only for looking at
            // and no check reads it.
            if (std::FILE* file = std::fopen((prefix + name + ".png").c_str(), "wb")) {
                std::fwrite(png.data(), 1, png.size(), file);
                std::fclose(file);
            }
        }
        return frame;
    }
    // Brings the display to rest. Work done in one round can queue more for the next, so deferred
    // calls and frames alternate four times; then the clock moves on by 1000 for anything timed,
    // and what that queued is run as well.
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            clock.runDeferred();
            clock.advanceFrames(1);
        }
        clock.advance(1000);
        clock.runDeferred();
    }

    // Declared first, so the clock is made before the stage, the player and the editor and
    // destroyed after them.
    test::ManualClock clock;
    test::RegistryScope registry;
    // Must stay above smil, player and editor: all three keep a reference to it, and members are
    // destroyed in reverse order.
    Calls calls;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1000, 650);
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    std::shared_ptr<controllertest::Workspace> workspace = std::make_shared<controllertest::Workspace>();
    applications::cms::ICMSApplicationPtr previousRoot;
    std::shared_ptr<HostSequence> smil = std::make_shared<HostSequence>(calls);
    std::shared_ptr<HostPlayer> player = std::make_shared<HostPlayer>(calls);
    std::shared_ptr<applications::cinefold::factory::CinefoldFactory> factory;
    std::unique_ptr<applications::cinefold::serialization::Serializer> serializer;
    std::shared_ptr<HostEditor> editor;
};

// Position and size in one value, so a layout check compares four numbers at once and a failure
// prints them together. The comparison is exact, which suits the whole numbers expected here.
struct Box {
    double x, y, width, height;
    bool operator==(const Box&) const = default;
};

// GoogleTest prints a Box through this operator when a comparison fails. It must stay in the
// namespace of Box to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "(" << box.x << ", " << box.y << ") " << box.width << " x " << box.height;
}

Box boxOf(const platform::ui::UIComponent& part)
{
    return {part.x(), part.y(), part.width(), part.height()};
}

// A command that adds nothing to its base, which is enough to give the history one entry to undo.
class Step : public foundation::riaFramework::commands::CommandBase {};

// Keeps the order of the clips, so comparing the names also checks their sequence. The clips must
// not be null.
std::vector<std::string> namesOf(const std::vector<kernel::content::MediaClipPtr>& clips)
{
    std::vector<std::string> names;
    for (const auto& clip : clips)
        names.push_back(clip->logicalName());
    return names;
}

}  // namespace

// Splits the log at the "read" entry and compares each half exactly, then follows the references
// between the parts. An extra call, a missing one or a swapped pair fails the comparison.
TEST_F(EditorHostTest, TheHostsStepsBuildThePartsInOrderAndShowingTheContainerWiresThem)
{
    build();
    // The slide exists before the container; the hooks run in their order once the factory is everywhere; the
    // clips wait until the shown container builds the tracks.
    const Calls before = {"player: factory, slide made", "sequence manager: factory", "createTimelineController",
        "createTimelineControllerViewer", "createTimelineViewer", "createResourceChart", "createResourceViewer",
        "createRulerViewer", "clip sea", "clip sand", "clip waves", "read"};
    // The lines below step 12 entries into the log. Were it shorter, the iterators would run past
    // its end, so this check has to be a fatal one.
    ASSERT_GE(calls.size(), before.size());
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + static_cast<long>(before.size())), before);
    const Calls after(calls.begin() + static_cast<long>(before.size()), calls.end());
    // Both headers are made before the first track, and the event comes last, when each layer has
    // its track.
    EXPECT_EQ(after, (Calls{"header Video", "header Audio", "track", "track", "renderersCreated"}));

    auto controller = editor->timelineController();
    auto bar = editor->timelineControllerViewer();
    auto headers = editor->timelineViewer();
    auto chart = editor->resourceChart();
    auto tracks = editor->baseResourceViewer();
    auto ruler = editor->rulerViewer();
    // The wiring of the container.
    EXPECT_EQ(controller->view().get(), static_cast<applications::cinefold::controllers::ITimelineControllerViewer*>(bar.get()));
    EXPECT_EQ(chart->timelineViewer(), headers);
    // Compared as plain UIComponent pointers, because the two sides have different static types;
    // the cast adjusts the editor's address to that base.
    EXPECT_EQ(tracks->timelineEditor().get(), static_cast<platform::ui::UIComponent*>(editor.get()));
    EXPECT_EQ(tracks->timelineController(), controller);
    EXPECT_EQ(headers->resourceViewer(), tracks);
    EXPECT_EQ(tracks->owner(), headers.get());
    EXPECT_EQ(chart->resourceViewer(), tracks);
    EXPECT_EQ(chart->timelineController(), bar);
    EXPECT_EQ(chart->rulerViewer(), ruler);
    EXPECT_EQ(tracks->rulerViewer(), ruler);
    // Stops the test before the next line asks for an element that is not there.
    ASSERT_EQ(editor->numElements(), 1);
    EXPECT_EQ(editor->getElementAt(0), chart);
    EXPECT_EQ(editor->resourceViewer(), std::static_pointer_cast<applications::cinefold::timeline::ITimelineResourceViewer>(tracks));
    // What the host handed over, where it went.
    auto bridge = std::dynamic_pointer_cast<applications::cinefold::managers::MovieSlideManager>(factory->slideManager());
    ASSERT_TRUE(bridge && bridge->currentSlide());
    EXPECT_EQ(smil->graphicsSlide(), bridge->currentSlide());
    EXPECT_EQ(tracks->mediaPlayer(), player);
    EXPECT_EQ(tracks->factory(), factory);
    EXPECT_EQ(tracks->commandManager(), factory->commandManager());
    // A theme change reaches the factory's transitions through the editor.
    EXPECT_EQ(editor->resourceViewer()->transitionManager(), factory->transitionManager());
    // controllertest::TimelineController is the application's own controller, named there by a
    // using-declaration, and not a test double. The cast reaches mediaContainer() on the concrete
    // type.
    EXPECT_EQ(std::dynamic_pointer_cast<controllertest::TimelineController>(controller)->mediaContainer(), player->surface());
    EXPECT_EQ(bar->mediaContainer(), player->surface());
    EXPECT_EQ(editor->mediaContainer(), player->surface());
    EXPECT_EQ(bar->timelineEditor(), editor);
    EXPECT_EQ(bar->timelineController(), controller);
    // One track and one header per layer, bound to each other, with the clips that the reader handed over.
    const auto& layers = applications::cinefold::managers::LayerManager::getInstance().layers();
    // The three sizes are checked fatally because the lines below index into all three lists. The
    // layers stand in the order of the project: 0 is Video, 1 is Audio.
    ASSERT_EQ(layers.size(), 2u);
    ASSERT_EQ(tracks->timelines().size(), 2u);
    ASSERT_EQ(headers->layerControllers().size(), 2u);
    EXPECT_EQ(namesOf(tracks->getTimelineClips(layers[0]->id())), (std::vector<std::string>{"sea", "sand"}));
    EXPECT_EQ(namesOf(tracks->getTimelineClips(layers[1]->id())), (std::vector<std::string>{"waves"}));
    // Header and track are paired by position, so this fails if one list were ordered differently
    // from the other.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(headers->layerControllers()[i]->timelineContainer(), tracks->timelines()[i]) << i;
    EXPECT_EQ(editor->dataProvider(), tracks->dataProvider());

    // The bar completed its creation in the editor state and follows the tracks view's history.
    ASSERT_TRUE(bar->undoButton() && bar->redoButton());
    auto history = factory->commandManager();
    // One command makes undo possible and leaves nothing to redo; the undo below turns both
    // buttons round. The bar is not called directly, so the change has to reach it from the
    // factory's command manager.
    history->invokeCommand(std::make_shared<Step>());
    EXPECT_TRUE(bar->undoButton()->enabled());
    EXPECT_FALSE(bar->redoButton()->enabled());
    history->undo();
    EXPECT_FALSE(bar->undoButton()->enabled());
    EXPECT_TRUE(bar->redoButton()->enabled());
}

// Checks the layout three times: expanded, collapsed, and expanded again with the bar moved down.
// The headers have to end at the container's lower edge each time.
TEST_F(EditorHostTest, TheChartLaysThePartsOutInsideTheContainerAlsoCollapsed)
{
    build();
    auto bar = editor->timelineControllerViewer();
    auto headers = editor->timelineViewer();
    auto ruler = editor->rulerViewer();
    auto tracks = editor->baseResourceViewer();
    // The chart places the ruler; the tracks view then sizes it to its own width, and to its height plus the
    // ruler and the marker row, so that the playhead reaches over the tracks.
    const auto rulerOverTracks = [&] {
        // The parts are captured by reference and read at the time of the call, so the same check
        // serves after each new layout. The height comes to 57 more than that of the tracks.
        EXPECT_EQ(ruler->width(), tracks->width());
        EXPECT_EQ(ruler->height(), tracks->height() + 34 + 23);
    };
    EXPECT_EQ(boxOf(*editor->resourceChart()), (Box{0, 0, 1000, 400}));
    EXPECT_EQ(boxOf(*bar), (Box{0, 0, 1000, 45}));
    EXPECT_EQ(ruler->x(), 225);
    EXPECT_EQ(ruler->y(), 45);
    // 103 + 297 = 400, the full height of the container.
    EXPECT_EQ(boxOf(*headers), (Box{0, 103, 1000, 297}));
    rulerOverTracks();
    // The first label of the ruler, "0:00.0", stands centred on the tracks' left edge.
    auto frame = snapshot("expanded");
    // Empty ruler ground left of the label is plain white. The region checked next runs from 205
    // to 245, centred on 225, and must not be, since the label is drawn there.
    EXPECT_TRUE(test::regionIs(*frame, 10, 45, 60, 20, 0xFFFFFFFF));
    EXPECT_FALSE(test::regionIs(*frame, 205, 45, 40, 20, 0xFFFFFFFF));

    // Collapsing moves the tracks' left edge from 225 to 38, and the label moves along: the region
    // from 18 to 58 is centred on 38. Heights and rows stay as they were.
    headers->onAllChangedHorizontal();
    settle();
    frame = snapshot("collapsed");
    EXPECT_FALSE(test::regionIs(*frame, 18, 45, 40, 20, 0xFFFFFFFF));
    EXPECT_EQ(ruler->x(), 38);
    EXPECT_EQ(ruler->y(), 45);
    EXPECT_EQ(boxOf(*headers), (Box{0, 103, 1000, 297}));
    rulerOverTracks();

    // The same call switches back, which is why the ruler is expected at 225 again below.
    headers->onAllChangedHorizontal();
    editor->resourceChart()->setTimelineControllerPosition({0, 10});
    settle();
    EXPECT_EQ(boxOf(*bar), (Box{0, 10, 1000, 45}));
    EXPECT_EQ(ruler->x(), 225);
    EXPECT_EQ(ruler->y(), 55);
    // The bar's offset of 10 pushes everything under it down, the ruler from 45 to 55 and the
    // headers from 103 to 113. The headers give up the same 10 in height, so 113 + 287 is 400
    // again.
    EXPECT_EQ(boxOf(*headers), (Box{0, 113, 1000, 287}));
    rulerOverTracks();
}

// Sends each request to the container itself and looks for the effect in the tracks, the headers
// or the data provider.
TEST_F(EditorHostTest, TheContainersRequestsReachTheTracksAndTheHeaders)
{
    build();
    auto tracks = editor->baseResourceViewer();
    const auto& layers = applications::cinefold::managers::LayerManager::getInstance().layers();

    // updateItems lays out no track (none is active) and announces the new list.
    int changes = 0;
    tracks->addEventListener(BaseResourceViewer::DATA_CHANGE, [&](platform::core::Event&) { ++changes; });
    editor->updateItems();
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(editor->dataProvider());
    // The clips of both layers are counted together: sea, sand and waves.
    EXPECT_EQ(editor->dataProvider()->length(), 3u);

    // A zoom step moves the second video from 400 to 800 px.
    auto sand = tracks->getTimelineClips(layers[0]->id()).at(1);
    // The start follows from the length of sea, and the positions below depend on it, so a wrong
    // value ends the test here.
    ASSERT_EQ(sand->startTime(), 4000u);
    auto& model = applications::cinefold::data::ModelLocator::getInstance();
    // At zoom 100 a start of 4000 ms lies at 400 px, a tenth of a pixel for each millisecond.
    // Doubling the zoom gives 800.
    model.setZoom(200);
    editor->onZoom();
    settle();
    // Gives the zoom more time than settle() does alone, then settles again for whatever that time
    // has set off.
    clock.advance(2000);
    settle();
    const auto& track = *tracks->timelines().at(0);
    // Has to hold before child 1, the second clip of the track, is asked for.
    ASSERT_EQ(track.numChildren() >= 2, true);
    EXPECT_DOUBLE_EQ(track.getChildAt(1)->x(), 800);
    // Set back because the zoom belongs to the shared model and the fixture's destructor leaves it
    // alone.
    model.setZoom(100);
    editor->onZoom();
    settle();

    // A layer added later comes with its header and track after invalidate; clear empties the movie.
    auto layer = std::make_shared<applications::cinefold::data::LayerData>(
        "SVG_LAYER", "Graphics", true, false, std::vector<std::string>{}, -1, false);
    // The track is looked up by this id further down.
    layer->setId("graphics");
    // A copy, since auto drops the reference: the insertion leaves the manager's own list
    // untouched until setLayers() replaces it.
    auto all = layers;
    // Put in front and not at the end, so the check on track 0 shows that the tracks follow the
    // order of the layers.
    all.insert(all.begin(), layer);
    applications::cinefold::managers::LayerManager::getInstance().setLayers(all);
    editor->invalidate();
    settle();
    EXPECT_EQ(tracks->timelines().size(), 3u);
    EXPECT_EQ(editor->timelineViewer()->layerControllers().size(), 3u);
    EXPECT_EQ(tracks->getTimeline("graphics"), tracks->timelines().at(0));

    // The fixture's destructor clears the editor once more, so clear() also has to cope with a
    // movie that is already empty.
    editor->clear();
    EXPECT_EQ(editor->dataProvider()->length(), 0u);
}

// Builds without build(): the fixture's editor and factory stay null, and the container is a local
// that the test can destroy itself.
TEST_F(EditorHostTest, TheBaseContainerMakesTheBasePartsAndShowsAnEmptyMovie)
{
    applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(smil);
    smil->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>());
    auto plain = TimelineEditorBase::make();
    EXPECT_TRUE(std::dynamic_pointer_cast<controllertest::TimelineController>(plain->timelineController()));
    EXPECT_TRUE(std::dynamic_pointer_cast<RulerViewer>(plain->rulerViewer()));
    // These four are fatal because the parts are used through their pointers from here on.
    ASSERT_TRUE(plain->timelineControllerViewer());
    ASSERT_TRUE(plain->timelineViewer());
    ASSERT_TRUE(plain->resourceChart());
    ASSERT_TRUE(plain->baseResourceViewer());
    root->display->addChild(plain);
    plain->setWidth(800);
    plain->setHeight(300);
    plain->invalidate();
    settle();
    // Creation has to be reported as complete even though there is no layer to make a track for.
    EXPECT_TRUE(plain->baseResourceViewer()->renderesCreated());
    EXPECT_TRUE(plain->baseResourceViewer()->timelines().empty());
    EXPECT_EQ(plain->rulerViewer()->x(), 225);
    EXPECT_EQ(plain->rulerViewer()->y(), 45);
    // The same place as in the larger editor, with the height following the container: 103 + 197 =
    // 300.
    EXPECT_EQ(boxOf(*plain->timelineViewer()), (Box{0, 103, 800, 197}));

    // The tracks view does not keep the container alive, and forgets it when the container goes first.
    auto tracks = plain->baseResourceViewer();
    EXPECT_EQ(tracks->timelineEditor().get(), static_cast<platform::ui::UIComponent*>(plain.get()));
    // The display tree shares ownership of the container, so it has to let go first. Otherwise the
    // reset below would not destroy it and the weak pointer would not expire.
    root->display->removeChild(plain);
    std::weak_ptr<TimelineEditorBase> gone = plain;
    plain.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(tracks->timelineEditor());
}

// Needs no fixture, as an event stands on its own. Both fields are checked empty first, so the
// values found in the copy can only come from the assignments in between.
TEST(PluginModuleEvent, ACloneKeepsTheContentItemAndTheData)
{
    using kernel::plugin::events::PluginModuleEvent;
    auto event = PluginModuleEvent::make(PluginModuleEvent::MODULE_RECORD, true);
    EXPECT_FALSE(event->contentItemId);
    EXPECT_TRUE(event->data.isUndefined());
    event->contentItemId = "42";
    event->data = platform::core::Variant("take 2");
    // clone() is reached through a base type, so the cast also shows that the copy is still a
    // PluginModuleEvent and was not cut down to its base.
    auto copy = std::dynamic_pointer_cast<PluginModuleEvent>(event->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "module_record");
    EXPECT_TRUE(copy->bubbles());
    // Only bubbling was asked for when the event was made; cancelable was left out and stays false
    // in the copy.
    EXPECT_FALSE(copy->cancelable());
    EXPECT_EQ(copy->contentItemId, "42");
    EXPECT_EQ(copy->data.asString(), "take 2");
}
