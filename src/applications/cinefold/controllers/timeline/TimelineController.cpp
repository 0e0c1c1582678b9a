/*
 * Carries an editor's playback requests from button handler to sequence manager, with a loading
 * stage in between. A play request sets the play state and calls loadSequence, which may first
 * wait for the timeline and then starts up to three loads side by side; each one's handler sets
 * its own flag, and the last to finish calls sequenceLoaded. That raises SEQUENCE_LOADED, which
 * the controller itself hears and passes on to m_smil. Pauses and stops come back as events from
 * m_smil, so the play state follows what it reports rather than the button. Other handlers mostly
 * turn a request into an event. Listeners are registered with a bare this, so each wait must be
 * undone before the object goes away.
 */
#include "applications/cinefold/controllers/timeline/TimelineController.h"

#include "applications/cinefold/controllers/timeline/ITimelineControllerViewer.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/ContextEvent.h"
#include "applications/cinefold/events/SMILManagerEvent.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/timeline/LoadManager.h"
#include "applications/cinefold/managers/timeline/SVGVideoManager.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "applications/cinefold/views/ICompositeMediaControllerViewer.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/loading/Loading.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/models/DashboardState.h"
#include "applications/cms/models/EditorFlags.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/IMediaPlayer.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/content/MediaController.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "kernel/transitions/ITransitionManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/managers/ISelectionManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "services/rpc/enums/ContentTypeConstants.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::controllers {

using events::TimelineEvent;
using foundation::utils::BasicEvent;
using foundation::utils::logging::CustomLogger;
using kernel::assets::AssetManager;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using managers::ImageManager;
using managers::LoadManager;
using managers::SMILManagerBase;
using managers::SVGVideoManager;
using platform::core::Event;
using platform::core::Variant;

namespace {

const std::string CONTENT_IMAGE = "content_image";
const std::string CONTENT_VIDEO = "content_video";
const std::string CONTENT_DRAWING = "content_drawing";
// Listeners of ordinary priority hear the sequence manager's pause and stop after the controller.
constexpr int32_t ABOVE_ORDINARY = 1;

// Matches by substring so one constant covers a family of types: "content_image_transition" counts
// as CONTENT_IMAGE and "content_video_h264" as CONTENT_VIDEO. CONTENT_DRAWING is compared with ==
// instead.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Serves both the block and its later unblock, which must be given the same text to refer to the
// same block.
std::string loadingCaption()
{
    return foundation::kernel::captions::CaptionManager::getCaption(
        TimelineController::LOADING_CAPTION, TimelineController::LOADING_BUNDLE);
}

// Gives null when the slide, its canvas or the layer for the uid is absent, so callers need just
// one check to learn that a clip has no layer on the canvas.
std::shared_ptr<riaFramework::data::LayerObject> canvasLayer(
    const std::shared_ptr<riaFramework::data::SlideData>& slide, const std::string& uid)
{
    auto canvas = slide ? slide->view() : nullptr;
    if (!canvas)
        return nullptr;
    const auto& layers = canvas->layersMap();
    auto found = layers.find(uid);
    return found == layers.end() ? nullptr : found->second;
}

}  // namespace

// The sequence manager is fetched once here and not assigned again, and it may be null, hence the
// checks on m_smil before its use.
TimelineController::TimelineController()
    : m_smil(managers::SMILManagerRegistry::instance().smil()),
      m_assetManager(AssetManager::sharedInstance()),
      m_modelLocator(data::ModelLocator::getInstance()),
      m_playState(TimelineEvent::STATE_PAUSE)
{
    // The controller listens to its own event, so the sequence manager learns of a finished load
    // by the same route as outside listeners.
    addEventListener(TimelineEvent::SEQUENCE_LOADED, this, &TimelineController::onSequenceLoaded);
}

// Ending the timeline wait also lifts the "Loading" block, which would otherwise stay up after the
// controller is gone.
TimelineController::~TimelineController()
{
    removeEventListener(TimelineEvent::SEQUENCE_LOADED, this, &TimelineController::onSequenceLoaded);
    waitForTimeline(false);
    dropLoadWaits();
    listenToPlayback(false);
    if (m_followedClip)
        m_followedClip->removeEventListener(
            kernel::events::MediaClipEvent::LOCK_GRAPH_EVENT, this, &TimelineController::onLockGraph);
}

cms::ICMSContextPtr TimelineController::context() const
{
    return cms::CMSApplication::context();
}

// The wait has to end while m_loadManager still points to the old loader, because
// waitForTimeline(false) takes its listener off that object. Resetting the pointer first would
// leave the old loader holding a listener to this controller. A null factory leaves no loader at
// all.
void TimelineController::setFactory(std::shared_ptr<timeline::ICinefoldFactory> value)
{
    waitForTimeline(false);
    m_factory = std::move(value);
    m_loadManager.reset();
    if (!m_factory)
        return;
    auto bridge = std::dynamic_pointer_cast<timeline::IMovieSlideManager>(m_factory->slideManager());
    if (!bridge)
        CustomLogger::getInstance(this).error("The factory's slide manager is no movie slide manager");
    m_loadManager = std::make_shared<LoadManager>(context(), bridge, m_smil);
}

// ---- buttons and frames ----

void TimelineController::enableButtons(bool value)
{
    if (m_view)
        m_view->enableButtons(value);
}

void TimelineController::enablePlaybackButtons(bool value)
{
    if (m_view)
        m_view->enablePlaybackButtons(value);
}

void TimelineController::updateVideoFrame(int32_t step, double time, bool first, bool second)
{
    if (m_smil)
        m_smil->updateVideoFrame(step, time, m_mediaContainer, first, second);
}

// Each link from container to context may be missing, and a gap anywhere gives null. The pointer
// does not own the context, so callers ask for it anew in each method instead of storing it.
gui::controls::IMediaPlayerContext* TimelineController::playerContext() const
{
    auto* player = m_mediaContainer ? m_mediaContainer->mediaPlayer() : nullptr;
    auto controller = player ? player->controller() : nullptr;
    return controller ? controller->context().get() : nullptr;
}

// ---- the play state ----

void TimelineController::setPlayState(const std::string& value)
{
    // Stored before the event goes out, so a listener that reads playState() sees the new value.
    // The event is raised even when the value has not changed.
    m_playState = value;
    dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::PLAY_STATE_CHANGED));
}

// The state says "play" from the start of loading, not from the first frame, so a second play
// click during the load is taken by togglePlay as a pause and does not start another load.
void TimelineController::startPlayback()
{
    if (auto workspace = context())
        workspace->dispatchEvent(std::make_shared<events::ContextEvent>(events::ContextEvent::STATE_PLAYBACK_START));
    setPlayState(TimelineEvent::STATE_PLAY);
    auto* player = playerContext();
    // The flag is raised just for cleanMediaPlayer and lowered straight after, so progress during
    // the real playback is reported again.
    if (player)
        player->setDontDispatchProgress(true);
    if (m_smil)
        m_smil->cleanMediaPlayer(true);
    if (player)
        player->setDontDispatchProgress(false);
    // Registered after the clean-up, so that a pause or stop event raised inside cleanMediaPlayer
    // does not throw the state back to pause, unless the listener was already on.
    listenToPlayback(true);
    loadSequence(true, false);
    // Set after the call: a load that ends inside it has nothing left to resume.
    m_playLoad = m_watchingStops || m_waitingForTimeline;
}

// Pausing does not change m_playState here; that happens in onSequencePaused once the sequence
// manager reports it. m_playLoad is cleared first so that a load stopped by the pause is not taken
// up again.
void TimelineController::togglePlay()
{
    if (m_playState == TimelineEvent::STATE_PLAY) {
        m_playLoad = false;
        if (m_smil)
            m_smil->pauseSeq();
    } else {
        startPlayback();
    }
}

void TimelineController::listenToPlayback(bool on)
{
    // Asking twice for the same setting does nothing, which keeps the two listeners registered at
    // most once and lets the destructor call this without knowing the current setting.
    if (!m_smil || on == m_listeningToPlayback)
        return;
    m_listeningToPlayback = on;
    for (const auto* type : {&events::SMILManagerEvent::SEQUENCE_PAUSED, &events::SMILManagerEvent::SEQUENCE_STOPPED}) {
        if (on)
            m_smil->addEventListener(*type, this, &TimelineController::onSequencePaused, false, ABOVE_ORDINARY);
        else
            m_smil->removeEventListener(*type, this, &TimelineController::onSequencePaused);
    }
}

void TimelineController::onSequencePaused(Event&)
{
    // The listeners serve one playback and go at the first pause or stop. They are dropped before
    // the state event, since a listener of that event may start playback again, and its fresh
    // registration would otherwise be removed here.
    listenToPlayback(false);
    m_playLoad = false;
    setPlayState(TimelineEvent::STATE_PAUSE);
}

// ---- requests ----

void TimelineController::handlePlay(Event*)
{
    CustomLogger::getInstance(this).debug("Play click");
    togglePlay();
}

void TimelineController::handleStop(Event*)
{
    CustomLogger::getInstance(this).debug("Stop click");
    // As with a pause, the state returns to STATE_PAUSE through the SEQUENCE_STOPPED listener, not
    // in this method.
    m_playLoad = false;
    if (m_smil)
        m_smil->stopSeq();
}

void TimelineController::handleEnd(Event*)
{
    CustomLogger::getInstance(this).debug("End click");
    m_playLoad = false;
    // Here the state is set at once rather than on the sequence manager's report, and GO_TO_END
    // goes out last, so its listeners move the position after the pause has been requested.
    setPlayState(TimelineEvent::STATE_PAUSE);
    if (m_smil)
        m_smil->pauseSeq();
    dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::GO_TO_END));
}

void TimelineController::handleFullScreen(Event*)
{
    CustomLogger::getInstance(this).debug("Fullscreen click");
    // A sequence that is already playing goes on undisturbed; just a paused one is started. The
    // resolution request follows in both cases.
    if (m_playState == TimelineEvent::STATE_PAUSE)
        startPlayback();
    dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::CHANGE_RESOLUTION));
}

void TimelineController::handleSplit(Event*)
{
    CustomLogger::getInstance(this).debug("Split click");
    if (!m_mediaContainer) {
        CustomLogger::getInstance(this).error("No media container to split at");
        return;
    }
    auto* player = playerContext();
    // The split position is read from the media the player's controller holds at this moment, so
    // without such a stream there is no position to send and no event is raised.
    auto driver = player ? player->controller() : nullptr;
    auto stream = driver ? driver->contentMedia() : nullptr;
    if (!stream) {
        CustomLogger::getInstance(this).warn("No stream is playing: nothing to split at");
        return;
    }
    // The position goes out as a whole number; std::round takes halves away from zero, so 1234.5
    // would become 1235.
    dispatchEvent(std::make_shared<kernel::events::MediaClipEvent>(
        ON_SPLIT_CLICKED, std::round(static_cast<double>(stream->position()))));
}

void TimelineController::handleDelete(Event*)
{
    CustomLogger::getInstance(this).debug("Delete click");
    // Sent without a detail, so the listener has to find out for itself which clip is meant;
    // deleteClip sends the same event type with the clip attached.
    dispatchEvent(std::make_shared<kernel::events::MediaClipEvent>(DELETE_CLIP));
}

void TimelineController::deleteClip(const MediaClipPtr& clip)
{
    CustomLogger::getInstance(this).debug("Delete click");
    auto event = std::make_shared<kernel::events::MediaClipEvent>(DELETE_CLIP);
    // The clip travels in the generic detail field, which is what sets this request apart from the
    // one handleDelete raises under the same type.
    event->detail = Variant::native(clip);
    dispatchEvent(event);
}

// Like the four handlers after it, this changes no state of the controller: the event carries no
// data and the work is left to its listeners.
void TimelineController::handleEdit(Event*)
{
    CustomLogger::getInstance(this).debug("Edit click");
    dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::EDIT_CLIP));
}

void TimelineController::handlePrevious(Event*)
{
    CustomLogger::getInstance(this).debug("Prev click");
    dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::GO_TO_PREVIOUS));
}

void TimelineController::handleNext(Event*)
{
    CustomLogger::getInstance(this).debug("Next click");
    dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::GO_TO_NEXT));
}

void TimelineController::handleRecordAudio(Event*)
{
    CustomLogger::getInstance(this).debug("Record audio click");
    dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::RECORD_AUDIO));
}

void TimelineController::handleRecordVideo(Event*)
{
    CustomLogger::getInstance(this).debug("Record video click");
    dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::RECORD_VIDEO));
}

// ---- undo and redo ----

void TimelineController::clearCanvasSelection()
{
    // The slide is looked up on each call, so when a history step has changed the current slide,
    // it is the selection of the slide now current that is cleared. Without a factory, slide,
    // editor or selection there is nothing to do.
    auto slides = m_factory ? std::dynamic_pointer_cast<timeline::IMovieSlideManager>(m_factory->slideManager()) : nullptr;
    auto slide = slides ? slides->currentSlide() : nullptr;
    auto editor = slide ? slide->controller() : nullptr;
    if (auto selection = editor ? editor->selectionManager() : nullptr)
        selection->clearSelection();
}

void TimelineController::handleUndo(Event*)
{
    CustomLogger::getInstance(this).debug("Undo click");
    // The history belongs to the factory, so replacing the factory also changes what undo and redo
    // act on.
    if (!m_factory || !m_factory->commandManager()) {
        CustomLogger::getInstance(this).error("No movie factory to undo with");
        return;
    }
    m_factory->commandManager()->undo();
    clearCanvasSelection();
    auto workspace = context();
    // The flag is set after the step has been undone; a workspace without dashboard state misses
    // the flag, but the undo itself stands.
    if (auto dashboard = workspace ? workspace->dashboardState() : nullptr)
        dashboard->setFlag(cms::models::EditorFlags::UNDO_EDIT, true);
}

void TimelineController::handleRedo(Event*)
{
    CustomLogger::getInstance(this).debug("Redo click");
    if (!m_factory || !m_factory->commandManager()) {
        CustomLogger::getInstance(this).error("No movie factory to redo with");
        return;
    }
    // The selection is cleared after the step, as in handleUndo, so it acts on the slide as the
    // redo has left it.
    m_factory->commandManager()->redo();
    clearCanvasSelection();
}

// ---- loading ----

TimelineController::Clips TimelineController::clipsOf(const std::string& layerType) const
{
    // Keeps the provider's order, which recordSequence relies on to recognise the last clip, and
    // drops null entries so that callers may dereference each clip unchecked. Without a sequence
    // manager or data provider the list is empty.
    Clips clips;
    if (!m_smil || !m_smil->dataProvider())
        return clips;
    for (const auto& clip : m_smil->dataProvider()->source())
        if (clip && (layerType == SMILManagerBase::ALL_LAYERS || clip->layerType() == layerType))
            clips.push_back(clip);
    return clips;
}

// May run twice for one request: if the timeline is not loaded yet, it starts that load and
// returns, and onTimelineLoadCompleted calls it again with the stored arguments. The second pass
// sorts the clips into pictures, drawings with thumbnails and the rest, and starts a load for each
// group.
void TimelineController::loadSequence(bool autoPlay, bool silentPreload)
{
    if (!m_factory || !m_mediaContainer) {
        CustomLogger::getInstance(this).error("The sequence cannot load without a movie factory and a media container");
        return;
    }
    // Stored before the check for a running wait, so the latest request wins: a call with (true,
    // false) followed during the wait by (false, true) loads once, with (false, true).
    m_autoPlay = autoPlay;
    m_silentPreload = silentPreload;
    if (m_waitingForTimeline)
        return;  // the wait under way loads the sequence again when it ends
    if (m_smil)
        m_smil->onSequenceLoading();
    m_initialAssets.clear();

    if (m_loadManager && !m_loadManager->timelineLoaded()) {
        // The wait is set up before the loader starts, so a completion raised inside
        // loadTimeline() is heard too.
        waitForTimeline(true);
        m_loadManager->loadTimeline();
        return;
    }

    CustomLogger::getInstance(this).debug("Loading assets before playback.");
    // Each logical name appears once, so clips a, b, a give the names a, b. The list covers
    // pictures as well as other clips because it tells clearUnusedAssets what to keep.
    std::vector<std::string> names;
    std::vector<kernel::content::NewContentImagePtr> newImages;
    std::vector<MediaClipPtr> graphicsClips;
    const auto slide = m_smil ? m_smil->graphicsSlide() : nullptr;
    for (const auto& clip : clipsOf(SMILManagerBase::ALL_LAYERS)) {
        const std::string& name = clip->logicalName();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
        const std::string type = clip->contentType();
        if (contains(type, CONTENT_IMAGE)) {
            auto element = m_mediaContainer->getSeqElement(name);
            // A picture the container already holds is reused; just the missing ones are created
            // and handed to the image manager.
            if (!element) {
                auto image = std::make_shared<kernel::content::NewContentImage>(name);
                newImages.push_back(image);
                element = image;
            }
            // Elements enter the container hidden, so loading a picture does not by itself put it
            // on screen.
            if (auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(element))
                display->setVisible(false);
            m_mediaContainer->addSeqElement(element);
        } else {
            m_initialAssets.push_back(clip);
        }
        // A drawing is already in m_initialAssets by now. If its canvas layer uses thumbnails it
        // is listed here as well, so the videos inside it are loaded in addition to the drawing
        // itself.
        if (type == CONTENT_DRAWING) {
            auto layer = canvasLayer(slide, clip->uid());
            if (layer && layer->useThumbnails())
                graphicsClips.push_back(clip);
        }
    }

    // A load already running is left alone when it is fetching something this sequence needs, and
    // stopped otherwise, also when its name is unknown. This comes before the stop listener below
    // is added, so on a fresh load the controller does not take its own stop for the end of the
    // load.
    if (m_assetManager->isLoading()) {
        const auto loading = m_assetManager->loadingLogicalName();
        const bool serves = loading && std::any_of(m_initialAssets.begin(), m_initialAssets.end(),
                                           [&](const MediaClipPtr& clip) { return clip->logicalName() == *loading; });
        if (!serves)
            m_assetManager->stopLoading();
    }
    m_assetManager->clearUnusedAssets(names, {"content_video", "content_video_flash", "content_video_h264",
                                                 "content_sound", "content_sound_recording", "content_image",
                                                 "content_image_transition"});

    m_assetManager->addEventListener(AssetManager::ASSETS_LOADING_STOPPED, this, &TimelineController::onAssetsLoadingStopped);
    m_watchingStops = true;
    // All three flags are set before any of the loads starts, since a handler may run inside the
    // call that starts its load. With new pictures but no drawings they are false, false, true, so
    // finished pictures still wait for the assets.
    m_assetsLoaded = false;
    m_imagesLoaded = newImages.empty();
    m_graphicsVideosLoaded = graphicsClips.empty();

    if (!newImages.empty()) {
        // Kept in a field so that onImagesLoaded and dropLoadWaits can take the listener off
        // again.
        m_imageManager = ImageManager::sharedInstance();
        m_imageManager->addEventListener(ImageManager::ASSETS_LOADED, this, &TimelineController::onImagesLoaded);
        const auto bounds = m_mediaContainer->correctBounds();
        m_imageManager->loadAssetsToImages(newImages, bounds.width, bounds.height);
    }
    if (!graphicsClips.empty()) {
        m_listeningToGraphicsVideos = true;
        SVGVideoManager::getInstance().addEventListener(
            SVGVideoManager::SVG_VIDEOS_LOADED, this, &TimelineController::onGraphicsVideosLoaded);
        SVGVideoManager::getInstance().loadVideosByClips(graphicsClips);
    }
    // A stop while the pictures or videos were asked for has given the load up.
    if (!m_watchingStops)
        return;
    std::vector<Variant> items;
    for (const auto& clip : m_initialAssets)
        items.push_back(Variant::object({{"logicalName", clip->logicalName()}}));
    // The listener goes on before the request, so a preload that finishes inside the call still
    // reaches onAssetsLoaded.
    m_assetManager->addEventListener(AssetManager::ASSETS_LOADED, this, &TimelineController::onAssetsLoaded);
    m_assetManager->preloadAssetsFromList(items, silentPreload);
}

void TimelineController::waitForTimeline(bool on)
{
    // The early return pairs each block with one unblock, however often the wait is ended. Turning
    // the wait on needs a loader, which loadSequence has checked before it calls this.
    if (on == m_waitingForTimeline)
        return;
    m_waitingForTimeline = on;
    if (on) {
        m_loadManager->addEventListener(LoadManager::TIMELINE_LOAD_COMPLETED, this, &TimelineController::onTimelineLoadCompleted);
        if (auto& loading = cms::loading::LoadingFactory::instance()->loading()) {
            loading->block(loadingCaption());
            loading->setLoadingTitle(loadingCaption());
        }
        // Ticks once, after 60000 ms, and so puts an upper limit on how long the block can stay
        // up.
        m_loadingTimer = std::make_unique<platform::runtime::Timer>(LOADING_TIME_OUT_MS, 1);
        m_loadingTimer->addEventListener(platform::runtime::TimerEvent::TICK, this, &TimelineController::onLoadingTimedOut);
        m_loadingTimer->start();
    } else {
        if (m_loadManager)
            m_loadManager->removeEventListener(
                LoadManager::TIMELINE_LOAD_COMPLETED, this, &TimelineController::onTimelineLoadCompleted);
        if (m_loadingTimer) {
            m_loadingTimer->stop();
            m_loadingTimer->removeEventListener(platform::runtime::TimerEvent::TICK, this, &TimelineController::onLoadingTimedOut);
            m_loadingTimer.reset();
        }
        releaseLoadingBlock();
    }
}

void TimelineController::releaseLoadingBlock()
{
    if (auto& loading = cms::loading::LoadingFactory::instance()->loading()) {
        loading->unblock(loadingCaption());
        loading->setLoadingTitle(loadingCaption());
    }
}

void TimelineController::onTimelineLoadCompleted(Event&)
{
    // The wait must end first: while m_waitingForTimeline is set, loadSequence returns before it
    // loads anything.
    waitForTimeline(false);
    loadSequence(m_autoPlay, m_silentPreload);
}

void TimelineController::onLoadingTimedOut(Event&)
{
    // What the loader still waits for: models without their content and drawing clips without canvas layer.
    std::vector<std::string> waiting;
    const auto slide = m_smil ? m_smil->graphicsSlide() : nullptr;
    for (const auto& clip : clipsOf(SMILManagerBase::ALL_LAYERS)) {
        // A clip without a registered model is left out of the report, since both tests below need
        // the model.
        auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
            clip->logicalName());
        std::string name;
        if (model && !model->contentLoaded() && model->contentItem())
            name = clip->logicalName();
        else if (clip->contentType() == CONTENT_DRAWING && model && !canvasLayer(slide, clip->uid()))
            name = clip->logicalName() + " (layer " + clip->uid() + ")";
        // Several clips can share one logical name, which is then listed once. A drawing's entry
        // also names its layer, so two layers of the same drawing stay apart.
        if (!name.empty() && std::find(waiting.begin(), waiting.end(), name) == waiting.end())
            waiting.push_back(name);
    }
    std::string list;
    for (const auto& name : waiting)
        list += (list.empty() ? "" : ", ") + name;
    CustomLogger::getInstance(this).error("The timeline did not load within " +
        std::to_string(static_cast<int>(LOADING_TIME_OUT_MS / 1000)) + " s; still waiting for: " +
        (list.empty() ? std::string("nothing known") : list));
    waitForTimeline(false);
    m_playLoad = false;
    // The state is put back directly, without asking the sequence manager for a pause. The
    // listeners go first, so a later pause event does not announce the same change a second time.
    if (m_playState == TimelineEvent::STATE_PLAY) {
        listenToPlayback(false);
        setPlayState(TimelineEvent::STATE_PAUSE);
    }
}

void TimelineController::onAssetsLoaded(Event&)
{
    // Removed on the first call because the asset manager is shared: a preload started elsewhere
    // would otherwise run this handler again. Both loadSequence and recordSequence lead here.
    m_assetManager->removeEventListener(AssetManager::ASSETS_LOADED, this, &TimelineController::onAssetsLoaded);
    m_assetsLoaded = true;
    for (const auto& clip : m_initialAssets) {
        if (auto transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clip);
            transition && m_factory && m_factory->transitionManager())
            m_factory->transitionManager()->checkForClone(transition);
        // Just assets whose stream is a video become elements of the container, hidden like the
        // pictures. An asset without a stream gives null in the cast and is passed over.
        auto stream = kernel::assets::AssetContent::stream(m_assetManager->loadAsset(clip->logicalName()));
        if (auto video = std::dynamic_pointer_cast<kernel::content::IContentVideo>(stream); video && m_mediaContainer) {
            if (auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(stream))
                display->setVisible(false);
            m_mediaContainer->addSeqElement(stream);
        }
    }
    // Each of the three handlers makes this check after setting its own flag, so the order in
    // which the loads finish does not matter and sequenceLoaded is called by the last one.
    if (allLoaded())
        sequenceLoaded();
}

void TimelineController::onImagesLoaded(Event&)
{
    if (m_imageManager)
        m_imageManager->removeEventListener(ImageManager::ASSETS_LOADED, this, &TimelineController::onImagesLoaded);
    m_imagesLoaded = true;
    if (allLoaded())
        sequenceLoaded();
}

void TimelineController::stopListeningToGraphicsVideos()
{
    // The check keeps calls from the destructor or from a load without drawings from touching the
    // shared video manager at all.
    if (!m_listeningToGraphicsVideos)
        return;
    m_listeningToGraphicsVideos = false;
    SVGVideoManager::getInstance().removeEventListener(
        SVGVideoManager::SVG_VIDEOS_LOADED, this, &TimelineController::onGraphicsVideosLoaded);
}

void TimelineController::onGraphicsVideosLoaded(Event&)
{
    stopListeningToGraphicsVideos();
    m_graphicsVideosLoaded = true;
    if (allLoaded())
        sequenceLoaded();
}

void TimelineController::dropLoadWaits()
{
    m_assetManager->removeEventListener(AssetManager::ASSETS_LOADED, this, &TimelineController::onAssetsLoaded);
    m_assetManager->removeEventListener(AssetManager::ASSETS_LOADING_STOPPED, this, &TimelineController::onAssetsLoadingStopped);
    // Clearing this flag is also how loadSequence, if it is still running further up the call
    // stack, learns that its load has been given up. The three "loaded" flags are left to the
    // caller.
    m_watchingStops = false;
    if (m_imageManager)
        m_imageManager->removeEventListener(ImageManager::ASSETS_LOADED, this, &TimelineController::onImagesLoaded);
    stopListeningToGraphicsVideos();
}

void TimelineController::onAssetsLoadingStopped(Event&)
{
    // The waits go before playback is touched, because startPlayback can begin a new load whose
    // listeners would otherwise be removed. A stopped load does not reach sequenceLoaded, so no
    // SEQUENCE_LOADED follows from it; the flags are just set to "nothing pending".
    dropLoadWaits();
    m_assetsLoaded = m_imagesLoaded = m_graphicsVideosLoaded = true;
    // A pause asked for during the load stands; playback starts anew only for this controller's own play.
    if (m_playState == TimelineEvent::STATE_PLAY)
        togglePlay();
    else if (m_playLoad)
        startPlayback();
}

void TimelineController::sequenceLoaded()
{
    // The load is closed before the event goes out, so a listener that stops the asset manager or
    // starts another load does not act on the bookkeeping of this one.
    m_assetManager->removeEventListener(AssetManager::ASSETS_LOADING_STOPPED, this, &TimelineController::onAssetsLoadingStopped);
    m_watchingStops = false;
    m_playLoad = false;
    auto event = BasicEvent::make(TimelineEvent::SEQUENCE_LOADED);
    event->setDetail(Variant::object({{"autoPlay", m_autoPlay}, {"recordFlv", m_record},
        {"mediaContainer", Variant::native(m_mediaContainer)},
        {"mediaControllerViewer", Variant::native(m_mediaControllerViewer)}}));
    dispatchEvent(event);
    // The record switch is cleared after the dispatch because the event's recordFlv is read from
    // it: a recording's load sends true, and the next ordinary load sends false.
    if (m_recordingLoad) {
        m_recordingLoad = false;
        m_record = false;
    }
}

void TimelineController::onSequenceLoaded(BasicEvent& event)
{
    if (m_smil)
        m_smil->onLoadingFinished(event);
}

// ---- recording ----

void TimelineController::recordSequence(int32_t start, int32_t end)
{
    // Gathers the clips of the video layer that overlap the range from start to end, where a bound
    // of 0 or less means no limit on that side. m_videoLayerAssets gets the pictures and videos in
    // range, m_initialAssets just the pictures that must be preloaded.
    m_autoPlay = true;
    m_record = true;
    m_recordingLoad = true;
    m_initialAssets.clear();
    m_videoLayerAssets.clear();
    const Clips clips = clipsOf(SMILManagerBase::VIDEO_LAYER);
    const bool freeze = m_smil && m_smil->freezeLastFrame();
    auto refresh = [this](const MediaClipPtr& clip) {
        if (!m_imageManager)
            m_imageManager = ImageManager::sharedInstance();
        m_imageManager->updateImageUrlPath(clip->logicalName());
    };
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const auto& clip = clips[i];
        // With start 5000 and end 10000, a clip from 3000 to 5000 is out, while one that starts
        // exactly at 10000 is in. The bounds are tested for being positive before the cast, as a
        // negative number would turn into a huge unsigned one.
        const bool inRange = !((start > 0 && clip->endTime() <= static_cast<uint32_t>(start)) ||
                               (end > 0 && clip->startTime() > static_cast<uint32_t>(end)));
        const std::string type = clip->contentType();
        if (inRange) {
            if (contains(type, CONTENT_IMAGE)) {
                refresh(clip);
                m_initialAssets.push_back(clip);
                m_videoLayerAssets.push_back(clip);
            } else if (contains(type, CONTENT_VIDEO)) {
                m_videoLayerAssets.push_back(clip);
            }
        } else if (freeze && i + 1 == clips.size()) {
            // When the last frame is to be frozen, the layer's final clip is remembered even
            // though it lies outside the range. As a picture it is preloaded too, but it does not
            // join m_videoLayerAssets.
            m_lastInvalidAsset = clip;
            if (contains(type, CONTENT_IMAGE)) {
                refresh(clip);
                m_initialAssets.push_back(clip);
            }
        }
    }
    // With no picture to preload there is no event to wait for, so the load ends here and now.
    if (m_initialAssets.empty()) {
        sequenceLoaded();
        return;
    }
    std::vector<Variant> items;
    for (const auto& clip : m_initialAssets)
        items.push_back(Variant::object({{"logicalName", clip->logicalName()}}));
    m_assetManager->addEventListener(AssetManager::ASSETS_LOADED, this, &TimelineController::onAssetsLoaded);
    // Just this flag is lowered, since a recording starts no load of its own in the image manager
    // or the graphics video manager.
    m_assetsLoaded = false;
    m_assetManager->preloadAssetsFromList(items, false);
}

// ---- the used part of each video ----

ITimelineController::VideoModels TimelineController::updateModelsForPseudoStreaming(
    const Items& items, int32_t windowStart, int32_t windowEnd, bool margin)
{
    // Works out, for each video model, the smallest range that covers all uses taken into account,
    // and writes it to the model as its global in and out points. The result maps logical names to
    // the models touched; a name without a video model is absent.
    VideoModels result;
    Items taken;
    for (const auto& item : items) {
        const auto* clip = std::get_if<MediaClipPtr>(&item);
        if (!clip) {
            taken.push_back(item);
            continue;
        }
        if (!*clip || !contains((*clip)->contentType(), CONTENT_VIDEO))
            continue;
        // A clip counts when it uses at most 0.3 of its media: 3000 of 10000 is taken, 4000 is
        // not. The test for a positive duration also avoids a division by zero. Shapes are taken
        // without this test.
        const double media = (*clip)->duration();
        if (media > 0 && (*clip)->totalDuration() / media <= USED_SHARE_LIMIT)
            taken.push_back(item);
    }
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        const auto* clip = std::get_if<MediaClipPtr>(&*it);
        const auto* shape = std::get_if<std::shared_ptr<riaFramework::data::ShapeVideo>>(&*it);
        if (shape && !*shape)
            continue;
        const std::string& name = clip ? (*clip)->logicalName() : (*shape)->logicalName();
        auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::VideoModel>(name);
        if (!model)
            continue;
        const double duration = model->duration();
        // Only the first use of a model resets its range, to the inverted "in = duration, out =
        // 0", which any real use replaces through the min and max below. With a duration of 60000,
        // uses of 5000 to 9000 and 20000 to 24000 end as 5000 to 24000. Resetting on each use
        // would lose the earlier ones.
        if (result.emplace(name, model).second) {
            model->setGlobalInPoint(duration);
            model->setGlobalOutPoint(0);
        }
        double in = 0;
        double out = 0;
        if (clip) {
            const auto& used = *clip;
            in = used->inPoint();
            out = used->outPoint();
            // A transition on the left needs footage before the clip's in point. With in 3000 and
            // a length of 2000, in becomes 1000. With in 500 there is too little, so out grows by
            // the missing 1500 and in ends at 0: a use of 500 to 6000 becomes 0 to 7500, which is
            // still the clip plus the transition.
            if (auto left = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(used->leftClip())) {
                const double length = left->totalDuration();
                if (in < length) {
                    out += length - in;
                    in = length;
                }
                in -= length;
            }
            if (auto right = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(used->rightClip()))
                out += right->totalDuration();
            // The window is given in sequence time, so what it cuts off is measured against the
            // clip's start and end and then applied to the media points. For a clip starting at
            // 1000, a window from 4000 moves in forward by 3000. The value -1 leaves that side
            // open.
            if (windowStart != -1 && windowStart > static_cast<double>(used->startTime()))
                in += windowStart - static_cast<double>(used->startTime());
            if (windowEnd != -1 && windowEnd < static_cast<double>(used->endTime()))
                out -= static_cast<double>(used->endTime()) - windowEnd;
        } else {
            in = (*shape)->pseudoInPoint();
            out = (*shape)->pseudoOutPoint();
        }
        // A window that misses the clip can push in past out. The range is then reduced to the
        // shortest allowed clip ending at out, and does not begin below 0.
        if (in > out)
            in = std::max(0.0, out - MediaClip::MINIMUM_DURATION);
        // This is shared static state and each item overwrites it. As the list is walked
        // backwards, it ends up with the times of the earliest item taken that has a model.
        kernel::syncronization::KeyframeManager::times = model->times();
        // The margin widens the range but not beyond the media: 5000 to 9000 becomes 3000 to
        // 11000, or 3000 to 10000 if the media is that long.
        if (margin) {
            in = std::max(0.0, in - PSEUDO_STREAMING_MARGIN_MS);
            out = std::min(duration, out + PSEUDO_STREAMING_MARGIN_MS);
        }
        // A looping video that reaches its end goes on from its beginning, so its start is needed
        // too. The margin has been added by now and can bring out up to the end by itself.
        if (model->isLoopable() && out >= duration)
            in = 0;
        model->setGlobalInPoint(std::max(0.0, std::min(duration, std::min(model->globalInPoint(), in))));
        model->setGlobalOutPoint(std::min(duration, std::max(model->globalOutPoint(), out)));
    }
    return result;
}

// ---- the active clip ----

void TimelineController::handleActiveClip()
{
    if (!m_mediaContainer) {
        CustomLogger::getInstance(this).error("No media container to follow the active clip with");
        return;
    }
    auto* player = playerContext();
    // The listener has to leave the old clip before m_followedClip is overwritten, as the
    // controller has no other record of where it listens.
    if (m_followedClip)
        m_followedClip->removeEventListener(
            kernel::events::MediaClipEvent::LOCK_GRAPH_EVENT, this, &TimelineController::onLockGraph);
    if (player && player->model())
        player->model()->removeEventListener(
            kernel::events::MediaClipEvent::LOCK_GRAPH_EVENT, this, &TimelineController::onLockGraph);
    m_followedClip = m_modelLocator.activeClip();
    if (m_followedClip) {
        m_followedClip->addEventListener(
            kernel::events::MediaClipEvent::LOCK_GRAPH_EVENT, this, &TimelineController::onLockGraph);
    } else if (player && player->currentState() == gui::controls::MediaPlayerConstants::ADVANCED) {
        if (auto* composite = dynamic_cast<views::ICompositeMediaPlayer*>(m_mediaContainer->mediaPlayer()))
            composite->disableButtons();
    }
    // This goes to the controls bar in m_view, not to the composite player, and happens whether or
    // not there is an active clip.
    enableButtons(true);
}

void TimelineController::onLockGraph(Event&)
{
    auto* player = playerContext();
    // The bar is enabled again just while paused in the advanced state; during playback a lock
    // event from the followed clip changes nothing here.
    if (m_playState == TimelineEvent::STATE_PAUSE && player &&
        player->currentState() == gui::controls::MediaPlayerConstants::ADVANCED)
        enableButtons(true);
}

}  // namespace applications::cinefold::controllers
