#include "applications/cinefold/timeline/controller/ControllerFixture.h"

#include "applications/cinefold/timeline/bridge/BridgeFixture.h"

#include "applications/cinefold/controllers/timeline/ITimelineControllerViewer.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cms/models/DashboardState.h"
#include "applications/cms/models/EditorFlags.h"
#include "kernel/assets/AssetManager.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "kernel/content/MediaController.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/contentModels/ImageModel.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/ClassFactory.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/events/ContentItemEvent.h"
#include "services/rpc/models/ContentItem.h"

namespace controllertest {
namespace {

using applications::cinefold::events::TimelineEvent;
using services::rpc::enums::ContentTypeConstants;

const std::string VIDEO = "content_video";

// A loader of videos inside graphics that never finishes: the load stays open until something stops it.
class StalledVideos : public applications::cinefold::managers::SVGVideoManager {
public:
    // Counts the clips asked for and returns without announcing any result, so the controller's
    // load stays pending. Because the count adds up over loads, a test can tell a fresh request
    // from one still open.
    void loadVideosByClips(const std::vector<MediaClipPtr>& clips) override { asked += clips.size(); }
    std::size_t asked = 0;
};

TEST_F(ControllerTest, AnEmptyMovieLoadsBeforeTheCallReturnsAndLeavesTheSharedFilterAsFound)
{
    clip("song", "content_sound", "AUDIO_LAYER", 0, 2000);
    clip("film", VIDEO, "VIDEO_LAYER", 0, 2000);
    // The filter decides which clips `dataProvider()` lists for every reader. It is set to audio
    // here so that the controller's own look at the video layer would show up if it were not
    // undone: the list would then hold film instead of song.
    smil->setDataProviderLayerTypeFilter("AUDIO_LAYER");
    smil->calls.clear();

    controller->loadSequence();
    // No clock is advanced between the call and this check, so "finished" can only be here if the
    // whole load ran inside `loadSequence`.
    EXPECT_EQ(smil->calls, (std::vector<std::string>{"loading", "finished"}));
    EXPECT_TRUE(detailFlag(0, "autoPlay"));
    EXPECT_FALSE(detailFlag(0, "recordFlv"));
    EXPECT_FALSE(smil->finished.at(0).get("mediaContainer").isNullOrUndefined());
    EXPECT_EQ(raised, (std::vector<std::string>{"sequenceLoaded"}));

    // Recording reads the clips of the video layer too, so it is the second chance to disturb the
    // filter. The range from 0 to 0 still yields film, which starts at 0.
    controller->recordSequence(0, 0);
    // Neither read changed what the sequence manager's readers see.
    ASSERT_EQ(smil->dataProvider()->length(), 1);
    EXPECT_EQ(smil->dataProvider()->getItemAt(0)->logicalName(), "song");
    EXPECT_EQ(controller->videoLayerAssets().size(), 1u);
}

TEST_F(ControllerTest, PlayFromPauseStartsAtOnceAndThePauseOfTheSequenceManagerEndsIt)
{
    // Play is a toggle. From pause it announces the start, then the new state, and then loads the
    // sequence, all before returning; the same call during playback goes back to pause.
    controller->handlePlay();
    EXPECT_EQ(controller->playState(), TimelineEvent::STATE_PLAY);
    EXPECT_EQ(raised, (std::vector<std::string>{"statePlayingStart", "playStateChanged", "sequenceLoaded"}));
    EXPECT_EQ(smil->calls, (std::vector<std::string>{"clean", "loading", "finished"}));

    raised.clear();
    controller->handlePlay();
    EXPECT_EQ(controller->playState(), TimelineEvent::STATE_PAUSE);
    EXPECT_EQ(raised, (std::vector<std::string>{"playStateChanged"}));

    // The end request writes the state even when it has not changed.
    std::vector<std::string> requests;
    controller->addEventListener(TimelineEvent::GO_TO_END, [&](platform::core::Event& e) { requests.push_back(e.type()); });
    raised.clear();
    // The state is already pause at this point, yet one more `playStateChanged` is expected,
    // followed through the separate listener by the request to go to the end.
    controller->handleEnd();
    EXPECT_EQ(raised, (std::vector<std::string>{"playStateChanged"}));
    EXPECT_EQ(requests, (std::vector<std::string>{"goToEnd"}));
}

TEST_F(ControllerTest, RequestsBecomeEventsAndFramesGoToTheSequenceManager)
{
    std::vector<std::string> heard;
    platform::core::Variant deleted;
    for (const auto* type : {&TimelineEvent::EDIT_CLIP, &TimelineEvent::GO_TO_PREVIOUS, &TimelineEvent::GO_TO_NEXT,
             &TimelineEvent::RECORD_AUDIO, &TimelineEvent::RECORD_VIDEO, &TimelineEvent::CHANGE_RESOLUTION,
             &TimelineController::DELETE_CLIP})
        controller->addEventListener(*type, [&](platform::core::Event& event) {
            // One listener serves all seven event types, so `heard` keeps their order across
            // types. `deleted` is overwritten only by events that are clip events, and holds the
            // detail of the latest one.
            heard.push_back(event.type());
            if (auto* clipEvent = dynamic_cast<kernel::events::MediaClipEvent*>(&event))
                deleted = clipEvent->detail;
        });
    controller->handleEdit();
    controller->handlePrevious();
    controller->handleNext();
    controller->handleRecordAudio();
    controller->handleRecordVideo();
    controller->handleDelete();
    EXPECT_TRUE(deleted.isNullOrUndefined());
    auto one = clip("film", VIDEO, "VIDEO_LAYER", 0, 2000);
    // The toolbar's delete names no clip, whereas this call hands over a particular one; both
    // raise the same event type. The listener therefore has to look at the detail to know which
    // case it has.
    controller->deleteClip(one);
    EXPECT_EQ(deleted.asNative<MediaClip>(), one);
    // Full screen from pause starts playback first.
    controller->handleFullScreen();
    EXPECT_EQ(heard, (std::vector<std::string>{"editClip", "goToPrevious", "goToNext", "recordAudio", "recordVideo",
                         "deleteClip", "deleteClip", "changeResolution"}));
    EXPECT_EQ(controller->playState(), TimelineEvent::STATE_PLAY);

    smil->calls.clear();
    controller->updateVideoFrame(2, 1200, true, false);
    // The two flags are logged in the order they were passed, true as "on" and false as "off".
    // Swapping them on the way to the sequence manager would change the string.
    EXPECT_EQ(smil->calls, (std::vector<std::string>{"frame 2 1200 container on off"}));
}

TEST_F(ControllerTest, TheRecordSwitchIsOffAgainAfterTheRecordingHasLoaded)
{
    clip("film", VIDEO, "VIDEO_LAYER", 0, 2000);
    clip("late", VIDEO, "VIDEO_LAYER", 2000, 2000);
    smil->setFreezeLastFrame(true);

    // The range ends at 1000. Film runs from 0 to 2000 and overlaps it, so it is kept; late starts
    // at 2000, beyond the end, so it is left out and reported as the last invalid asset.
    controller->recordSequence(0, 1000);
    ASSERT_EQ(smil->finished.size(), 1u);
    EXPECT_TRUE(detailFlag(0, "recordFlv"));
    EXPECT_TRUE(detailFlag(0, "autoPlay"));
    ASSERT_EQ(controller->videoLayerAssets().size(), 1u);
    EXPECT_EQ(controller->videoLayerAssets()[0]->logicalName(), "film");
    ASSERT_TRUE(controller->lastInvalidAsset());
    EXPECT_EQ(controller->lastInvalidAsset()->logicalName(), "late");

    // An ordinary load after the recording shows that the record switch did not stick: entry 0 of
    // `finished` has `recordFlv` set and entry 1 has not. `autoPlay` simply follows the argument,
    // here false.
    controller->loadSequence(false);
    ASSERT_EQ(smil->finished.size(), 2u);
    EXPECT_FALSE(detailFlag(1, "recordFlv"));
    EXPECT_FALSE(detailFlag(1, "autoPlay"));
}

TEST_F(ControllerTest, PicturesOfOneNameShareOneHiddenElementThatLaterLoadsReuse)
{
    // The replacement picture and the image manager below are both process-wide. They are set
    // before the first load and cleared on the last two lines, so that other tests do not inherit
    // them.
    applications::cinefold::gui::Settings::IMAGE_NOT_AVAILABLE = platform::ui::ClassFactory::picture(
        "notAvailable", platform::display::BitmapData::create(20, 15, false, 0xFF808080));
    applications::cinefold::managers::ImageManager::setInstance(
        std::make_shared<applications::cinefold::managers::ImageManager>());
    clip("photo", ContentTypeConstants::IMAGE, "VIDEO_LAYER", 0, 1000);
    // The second clip has the same logical name but a later start. The surface looks its elements
    // up by name, so both clips end at one element.
    clip("photo", ContentTypeConstants::IMAGE, "VIDEO_LAYER", 1000, 1000);

    controller->loadSequence();
    ASSERT_EQ(smil->finished.size(), 1u);
    // The cast gives null both when the surface has no element called photo and when the element
    // is of another class, so the assertion below covers the two cases.
    auto element = std::dynamic_pointer_cast<kernel::content::NewContentImage>(player.surface()->getSeqElement("photo"));
    ASSERT_TRUE(element);
    EXPECT_FALSE(element->visible());
    EXPECT_EQ(applications::cinefold::managers::ImageManager::getInstance().waitingFor("photo"), 0u);

    // The element the container holds is neither made nor loaded again.
    auto images = std::make_shared<applications::cinefold::managers::ImageManager>();
    // A new manager with a new listener makes the batch count belong to the second load alone.
    // Zero batches and the same element pointer together show that the picture was reused and not
    // replaced by an equal one.
    applications::cinefold::managers::ImageManager::setInstance(images);
    int batches = 0;
    images->addEventListener(applications::cinefold::managers::ImageManager::ASSETS_LOADED,
        [&](platform::core::Event&) { ++batches; });
    controller->loadSequence();
    EXPECT_EQ(smil->finished.size(), 2u);
    EXPECT_EQ(batches, 0);
    EXPECT_EQ(player.surface()->getSeqElement("photo"), element);
    applications::cinefold::managers::ImageManager::setInstance(nullptr);
    applications::cinefold::gui::Settings::IMAGE_NOT_AVAILABLE.reset();
}

TEST_F(ControllerTest, SplitAsksForTheCutWhereThePlayersStreamStands)
{
    std::vector<double> points;
    controller->addEventListener(TimelineController::ON_SPLIT_CLICKED,
        [&](kernel::events::MediaClipEvent& event) { points.push_back(event.newPoint); });
    // The player's context has no stream controller yet, so there is no position to read and no
    // event is raised.
    controller->handleSplit();  // nothing plays: nothing to split at
    EXPECT_TRUE(points.empty());

    auto picture = std::make_shared<kernel::content::NewContentImage>("photo");
    // The position is an uneven number on purpose of comparison: 12346 must arrive in the event as
    // it is, without rounding to a second or a frame. The 20000 matches the length of the clip
    // below.
    picture->updatePosition(12346, 20000);
    player.context().setController(std::make_shared<kernel::content::MediaController>(
        clip("photo", ContentTypeConstants::IMAGE, "VIDEO_LAYER", 0, 20000), picture, false));
    controller->handleSplit();
    EXPECT_EQ(points, (std::vector<double>{12346}));
}

// The controls bar, noting what it is told.
class NotedButtons : public applications::cinefold::controllers::ITimelineControllerViewer {
public:
    // Both kinds of call go into one list, so a test can check their order relative to each other
    // as well as their values.
    void enableButtons(bool value) override { calls.push_back(value ? "buttons on" : "buttons off"); }
    void enablePlaybackButtons(bool value) override { calls.push_back(value ? "playback on" : "playback off"); }
    std::vector<std::string> calls;
};

TEST_F(ControllerTest, TheActiveClipsLockChangesReEnableTheButtonsWhilePausedInTheAdvancedMode)
{
    auto buttons = std::make_shared<NotedButtons>();
    // The controller must accept this call without a view. The list checked later begins with
    // "playback off", so the early call is not stored and replayed once the bar is set.
    controller->enableButtons(false);  // no bar yet: nothing
    controller->setView(buttons);
    controller->enablePlaybackButtons(false);
    auto& locator = applications::cinefold::data::ModelLocator::getInstance();
    auto first = clip("film", VIDEO, "VIDEO_LAYER", 0, 2000);
    auto second = clip("other", VIDEO, "VIDEO_LAYER", 2000, 2000);
    // The advanced state has to be in the player's context before a clip becomes active, because
    // the buttons are expected to be enabled from the first `handleActiveClip` on.
    player.context().setCurrentState(gui::controls::MediaPlayerConstants::ADVANCED);
    locator.setActiveClip(first);
    // The controller takes the clip from the locator, so `setActiveClip` has to come first. Each
    // of the two switches adds one "buttons on" to the list.
    controller->handleActiveClip();
    locator.setActiveClip(second);
    controller->handleActiveClip();
    EXPECT_EQ(buttons->calls, (std::vector<std::string>{"playback off", "buttons on", "buttons on"}));

    buttons->calls.clear();
    // Both clips announce a lock change but only one entry may follow. A listener left on the
    // first clip would give two.
    first->dispatchEvent(kernel::events::MediaClipEvent::LOCK_GRAPH_EVENT);  // no longer followed
    second->dispatchEvent(kernel::events::MediaClipEvent::LOCK_GRAPH_EVENT);
    EXPECT_EQ(buttons->calls, (std::vector<std::string>{"buttons on"}));
    // While playing the bar keeps its buttons.
    controller->handlePlay();
    // Starting playback may itself speak to the bar, so the list is emptied after `handlePlay` and
    // holds only what the lock change causes.
    buttons->calls.clear();
    second->dispatchEvent(kernel::events::MediaClipEvent::LOCK_GRAPH_EVENT);
    EXPECT_TRUE(buttons->calls.empty());
    // The locator outlives this test. The null clip is passed through the controller as well, so
    // that it is told that second is no longer the active one.
    locator.setActiveClip(nullptr);
    controller->handleActiveClip();
}

// Supplies models whose content has not arrived, which forces `loadSequence` to block and wait.
// The tests decide when, or whether, each one is reported as loaded.
class TimelineWaitTest : public ControllerTest {
protected:
    // Makes a model that has a content item but is not marked as loaded, and puts a clip with the
    // same logical name on the audio layer. The caller keeps the model to pass it to `arrive`, or
    // ignores it to leave the wait open.
    std::shared_ptr<kernel::contentModels::ImageModel> unloaded(const std::string& name)
    {
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", name);
        model->setContentItem(std::make_shared<services::rpc::models::ContentItem>());
        models.push_back(model);
        clip(name, "content_sound", "AUDIO_LAYER", 0, 1000);
        return model;
    }
    static void arrive(const std::shared_ptr<kernel::contentModels::ImageModel>& model)
    {
        // The flag is set before the event goes out. A listener that checks the model while
        // handling LOADED would otherwise still find it unloaded.
        model->setContentLoaded(true);
        model->dispatchEvent(std::make_shared<services::rpc::events::ContentItemEvent>(
            services::rpc::events::ContentItemEvent::LOADED, nullptr));
    }
};

TEST_F(TimelineWaitTest, TheLoadingBlockStaysUntilTheTimelineHasLoadedAndThenTheSequenceLoads)
{
    auto photo = unloaded("photo");
    controller->loadSequence();
    // One waiting model leads to one request of size 1. The block is counted by its caption, so
    // blocks put up by other work would not disturb the check.
    EXPECT_EQ(workspace->requests, (std::vector<std::size_t>{1}));
    EXPECT_EQ(loading->countOf(caption()), 1);
    EXPECT_EQ(loading->loadingTitle(), caption());
    EXPECT_TRUE(smil->finished.empty());

    // Half of the sixty seconds pass first, so the wait is well under way but has not run out when
    // the model arrives.
    clock.advance(30000);
    arrive(photo);
    EXPECT_EQ(loading->countOf(caption()), 0);
    // The sequence manager is told "loading" twice: once when the load begins and again when it
    // goes on after the wait. Only the second run reaches "finished".
    EXPECT_EQ(smil->count("loading"), 2);
    ASSERT_EQ(smil->finished.size(), 1u);
    // The blocker's time-out went with the wait.
    clock.advance(60000);
    EXPECT_EQ(smil->finished.size(), 1u);
}

TEST_F(TimelineWaitTest, AfterSixtySecondsTheBlockIsLiftedAndTheWaitingModelsAreLogged)
{
    using foundation::utils::logging::CustomLogger;
    // Dropping the logger first gives this test a fresh one, so `errors` is attached to it alone.
    // The same call at the end removes that target again.
    CustomLogger::setInstance(nullptr);
    auto errors = std::make_shared<ErrorLines>();
    CustomLogger::getInstance().addTarget(errors);
    auto photo = unloaded("photo");
    unloaded("poster");

    controller->handlePlay();
    EXPECT_EQ(loading->countOf(caption()), 1);
    // Stops one millisecond short of the limit to pin the boundary: the block is still up and
    // nothing is logged. The single millisecond below then triggers both.
    clock.advance(TimelineController::LOADING_TIME_OUT_MS - 1);
    EXPECT_EQ(loading->countOf(caption()), 1);
    EXPECT_TRUE(errors->lines.empty());
    clock.advance(1);
    EXPECT_EQ(loading->countOf(caption()), 0);
    // All waiting models share one log line, in the order they were created, instead of one line
    // for each.
    ASSERT_EQ(errors->lines.size(), 1u);
    EXPECT_NE(errors->lines[0].find("photo, poster"), std::string::npos) << errors->lines[0];
    // Nothing plays: the play button shows pause, and a late arrival starts nothing.
    EXPECT_EQ(controller->playState(), TimelineEvent::STATE_PAUSE);
    arrive(photo);
    EXPECT_TRUE(smil->finished.empty());
    CustomLogger::setInstance(nullptr);
}

// Sets up a load that hangs on the videos inside a drawing. The layer is created under the clip's
// uid, since that is the key by which the canvas finds it.
class StoppedLoadTest : public ControllerTest {
protected:
    StoppedLoadTest()
    {
        // `videos` is declared below with an initializer, so it already exists when the
        // constructor body runs. It has to be installed before the first load asks for the shared
        // instance.
        applications::cinefold::managers::SVGVideoManager::setInstance(videos);
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", "drawing");
        models.push_back(model);
        auto graphics = clip("drawing", ContentTypeConstants::SVG, "SVG_LAYER", 0, 2000);
        bridge->createLayer("drawing", graphics->uid(), "G", true);
        bridge->currentSlide()->view()->layersMap().at(graphics->uid())->setUseThumbnails(true);
    }

    std::shared_ptr<StalledVideos> videos = std::make_shared<StalledVideos>();
};

TEST_F(StoppedLoadTest, AStopOfTheSharedLoaderPausesPlaybackButNeverRestartsItWhilePaused)
{
    controller->handlePlay();
    ASSERT_EQ(videos->asked, 1u);
    ASSERT_TRUE(smil->finished.empty());
    // The stop reaches the controller through the shared asset manager, not through a call on the
    // controller, just as it would when other code cancels loading.
    kernel::assets::AssetManager::getInstance().stopLoading();
    // Playing: the stop is taken as a pause request.
    EXPECT_EQ(smil->count("pause"), 1);
    EXPECT_EQ(controller->playState(), TimelineEvent::STATE_PAUSE);

    controller->handlePlay();
    // Play after the stop asks the loader again, which takes the count from 1 to 2. The abandoned
    // request is not taken up again.
    EXPECT_EQ(videos->asked, 2u);
    controller->handlePlay();  // paused again while the load goes on
    EXPECT_EQ(controller->playState(), TimelineEvent::STATE_PAUSE);
    raised.clear();
    kernel::assets::AssetManager::getInstance().stopLoading();
    EXPECT_TRUE(raised.empty());
    // Two plays account for the two "loading" entries. A third would mean that the stop had
    // restarted the sequence while paused.
    EXPECT_EQ(smil->count("loading"), 2);
    EXPECT_EQ(controller->playState(), TimelineEvent::STATE_PAUSE);
    EXPECT_TRUE(smil->finished.empty());

    // The given-up load left no waits behind: the next one starts clean.
    controller->loadSequence(false);
    EXPECT_EQ(videos->asked, 3u);
}

TEST_F(ControllerTest, UndoAndRedoClearTheCanvasSelectionAndOnlyUndoSetsTheDashboardFlag)
{
    workspace->setDashboardState(
        std::make_shared<applications::cms::models::DashboardState>(services::rpc::RPCConnection::getInstance()));
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", "boxes");
    const std::string text = bridgetest::drawingDocument({{0, 0, 100, 100, "#ff0000"}, {200, 0, 100, 100, "#0000ff"}});
    // The drawing text is handed over as raw bytes, with two separate boxes in it, so that
    // `selectAll` has views to select once the layer is shown.
    model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
    models.push_back(model);
    bridge->createLayer("boxes", "drawn", "G", false);
    bridge->currentSlide()->view()->showLayer("drawn");
    auto selection = std::dynamic_pointer_cast<riaFramework::managers::SelectionManager>(
        bridge->currentSlide()->controller()->selectionManager());
    ASSERT_TRUE(selection);

    selection->selectAll();
    ASSERT_FALSE(selection->selectedViews().empty());
    // Redo runs before undo because the flag starts unset: checking it right after redo shows that
    // redo leaves it alone.
    controller->handleRedo();
    EXPECT_TRUE(selection->selectedViews().empty());
    EXPECT_FALSE(workspace->dashboardState()->getFlag(applications::cms::models::EditorFlags::UNDO_EDIT));

    // An empty history still clears the selection and sets the flag.
    selection->selectAll();
    controller->handleUndo();
    EXPECT_TRUE(selection->selectedViews().empty());
    EXPECT_TRUE(workspace->dashboardState()->getFlag(applications::cms::models::EditorFlags::UNDO_EDIT));
    workspace->setDashboardState(nullptr);
}

// ---- the used part of each video ----

class PseudoStreamingTest : public ControllerTest {
protected:
    // Registers a video under the name that clips and shapes refer to. The windows computed below
    // are read back from this model.
    std::shared_ptr<kernel::contentModels::VideoModel> video(const std::string& name, uint32_t duration)
    {
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", name);
        model->setDuration(duration);
        models.push_back(model);
        return model;
    }
    // Builds a clip that is not placed on the timeline but passed straight to the controller.
    // Duration, out point and in point are set in this order, so neither point ever lies beyond
    // the value that bounds it.
    MediaClipPtr use(const std::string& name, uint32_t in, uint32_t out, uint32_t start = 0)
    {
        auto made = std::make_shared<MediaClip>(name);
        made->setContentType(VIDEO);
        made->setDuration(60000);
        made->setOutPoint(out);
        made->setInPoint(in);
        made->setStartTime(start);
        return made;
    }
    // Only the out point is set, so it serves as the length of the transition.
    static std::shared_ptr<kernel::transitions::TransitionMediaClip> transition(uint32_t length)
    {
        auto made = std::make_shared<kernel::transitions::TransitionMediaClip>("fade");
        made->setOutPoint(length);
        return made;
    }
    std::pair<double, double> window(const std::shared_ptr<kernel::contentModels::VideoModel>& model) const
    {
        return {model->globalInPoint(), model->globalOutPoint()};
    }
};

TEST_F(PseudoStreamingTest, EachVideoGetsTheUnionOfItsUsesWithTransitionsAndMargin)
{
    auto film = video("film", 60000);
    auto used = use("film", 10000, 14000);
    auto left = transition(1000);
    auto right = transition(480);
    used->setLeftClip(left);
    used->setRightClip(right);
    auto result = controller->updateModelsForPseudoStreaming({used});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result.at("film"), film);
    // The left transition moves the start back, 10000 - 1000 = 9000, and the right one moves the
    // end on, 14000 + 480 = 14480.
    EXPECT_EQ(window(film), std::make_pair(9000.0, 14480.0));
    // The -1 values leave the time range open, and the last argument asks for the margin. It adds
    // 2000 ms on each side: 9000 becomes 7000 and 14480 becomes 16480.
    controller->updateModelsForPseudoStreaming({used}, -1, -1, true);
    EXPECT_EQ(window(film), std::make_pair(7000.0, 16480.0));

    // An in point inside the left transition's length moves the out point on by the difference.
    auto early = use("film", 500, 2500);
    early->setLeftClip(left);
    controller->updateModelsForPseudoStreaming({early});
    // 500 - 1000 falls 500 short of zero. The start stops at 0 and the missing 500 goes to the
    // end, 2500 + 500 = 3000.
    EXPECT_EQ(window(film), std::make_pair(0.0, 3000.0));

    // A window start after the clip's start moves the in point on.
    controller->updateModelsForPseudoStreaming({use("film", 10000, 14000, 2000)}, 5000, -1);
    // The clip starts at 2000 and the range at 5000, so its first 3000 ms are not needed: 10000 +
    // 3000 = 13000. The open end keeps 14000.
    EXPECT_EQ(window(film), std::make_pair(13000.0, 14000.0));

    // Two uses of one video, the last item visited first.
    controller->updateModelsForPseudoStreaming({use("film", 10000, 14000), use("film", 30000, 32000)});
    // The window runs from the smallest in point to the largest out point, so the unused stretch
    // from 14000 to 30000 is part of it.
    EXPECT_EQ(window(film), std::make_pair(10000.0, 32000.0));
}

TEST_F(PseudoStreamingTest, LargeUsesAreLeftOutAndLoopsAndShapesFollowTheirOwnRules)
{
    auto film = video("film", 60000);
    // 1 and 2 are markers that no calculation here would give. Finding them unchanged proves that
    // the model was skipped, not set to some default.
    film->setGlobalInPoint(1);
    film->setGlobalOutPoint(2);
    // The use covers 24000 of 60000 ms, or 40 percent of the video. Such a video is missing from
    // the result and its window is not written.
    EXPECT_TRUE(controller->updateModelsForPseudoStreaming({use("film", 0, 24000)}).empty());
    EXPECT_EQ(window(film), std::make_pair(1.0, 2.0));

    auto loop = video("loop", 60000);
    loop->setIsLoopable(true);
    // Only the last 10000 ms are used, but a loopable video gets its full length as the window,
    // from 0 to 60000.
    controller->updateModelsForPseudoStreaming({use("loop", 50000, 60000)});
    EXPECT_EQ(window(loop), std::make_pair(0.0, 60000.0));

    auto shape = std::make_shared<riaFramework::data::ShapeVideo>();
    shape->setLogicalName("film");
    shape->setPseudoInPoint(5000);
    shape->setPseudoOutPoint(4000);  // before its in point: 400 ms before the out point
    controller->updateModelsForPseudoStreaming({shape});
    // The out point of 4000 is kept and the start is derived from it, 4000 - 400 = 3600; the in
    // point of 5000 is dropped.
    EXPECT_EQ(window(film), std::make_pair(3600.0, 4000.0));
}

}  // namespace
}  // namespace controllertest
