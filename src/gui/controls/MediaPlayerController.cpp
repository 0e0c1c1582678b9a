/*
 * Turns play requests into a loaded preview and keeps the shared context in step with the running
 * stream. A request enters through listener(), which finds or loads the model and calls
 * initPlayer(); that loads the stream and builds a MediaController, the driver, for the clip.
 * Commands act on the driver, stream events come back through onStateChange(), and a timer polls
 * the position during playback. Results leave as context properties and events. initialize() must
 * run before the rest, because it creates the context that the other methods use.
 */
#include "gui/controls/MediaPlayerController.h"

#include "foundation/kernel/commands/CommandFactory.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/TimeFormatter.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/MediaPlayerCommands.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "gui/controls/itemRenderers/AbstractItemRenderer.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/StreamModel.h"
#include "kernel/contentModels/ThumbnailManager.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/content/IContentUpdateable.h"
#include "kernel/content/IStageContentVideo.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/TimerEvent.h"
#include "services/rpc/utils/CommonServlets.h"
#include "platform/core/Text.h"

#include <cmath>

namespace gui::controls {

using foundation::utils::logging::CustomLogger;
using kernel::events::CustomMediaEvent;
using kernel::events::MediaClipEvent;
using kernel::syncronization::KeyframeManager;
using platform::core::Variant;

namespace {

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

// The asset manager is a singleton, so its address is wrapped in a shared pointer with an empty
// owner: nothing is counted, and the instance is not deleted when this controller goes.
MediaPlayerController::MediaPlayerController(IMediaPlayer* view)
    : m_view(view), m_assetInstance(std::shared_ptr<kernel::assets::AssetManager>(
                        std::shared_ptr<void>(), &kernel::assets::AssetManager::getInstance()))
{
}

// Stream and context are shared and may outlive this object, so its listeners are taken off both,
// and off the timer, before the members are destroyed.
MediaPlayerController::~MediaPlayerController()
{
    watchStream(m_watchedStream, false);
    dropSyncTimer();
    setContext(nullptr);
}

void MediaPlayerController::initialize()
{
    // The context must exist first, because the command registry lives inside it.
    setContext(createContext());
    for (auto& command : commands())
        m_context->commandManager().registerCommand(command);
}

IMediaPlayerContextPtr MediaPlayerController::createContext()
{
    return std::make_shared<MediaPlayerContext>();
}

void MediaPlayerController::setContext(IMediaPlayerContextPtr context)
{
    // Returning for the same context keeps the two listeners from being attached a second time.
    if (context == m_context)
        return;
    if (m_context) {
        m_context->removeEventListener(MediaPlayerEvent::CHANGE_PLAYHEAD, this, &MediaPlayerController::onChangePlayhead);
        m_context->removeEventListener(
            MediaPlayerEvent::MULTIPLE_LAYERS, this, &MediaPlayerController::onMultipleLayersChanged);
    }
    m_context = std::move(context);
    if (m_context) {
        m_context->addEventListener(MediaPlayerEvent::CHANGE_PLAYHEAD, this, &MediaPlayerController::onChangePlayhead);
        m_context->addEventListener(
            MediaPlayerEvent::MULTIPLE_LAYERS, this, &MediaPlayerController::onMultipleLayersChanged);
    }
}

// Pairs each command name with its handler; the pairs take effect only when initialize() registers
// them in the context.
std::vector<MediaPlayerController::CommandPtr> MediaPlayerController::commands()
{
    using Factory = foundation::kernel::commands::CommandFactory;
    return {
        Factory::create(MediaPlayerCommands::PLAY, this, &MediaPlayerController::playCommand),
        Factory::create(MediaPlayerCommands::PLAY_FULLSCREEN, this, &MediaPlayerController::playFullscreenCommand),
        Factory::create(MediaPlayerCommands::STOP, this, &MediaPlayerController::stopCommand),
        Factory::create(MediaPlayerCommands::GO_TO_NEXT_KEYFRAME, this, &MediaPlayerController::goToNextKeyframe),
        Factory::create(MediaPlayerCommands::GO_TO_PREVIOUS_KEYFRAME, this, &MediaPlayerController::goToPreviousKeyframe),
        Factory::create(MediaPlayerCommands::MUTE, this, &MediaPlayerController::muteCommand),
        Factory::create(MediaPlayerCommands::CHANGE_PLAYHEAD, this, &MediaPlayerController::changePlayheadCommand),
        Factory::create(MediaPlayerCommands::CHANGE_PAN, this, &MediaPlayerController::changePanCommand),
        Factory::create(MediaPlayerCommands::CHANGE_VOLUME, this, &MediaPlayerController::changeVolumeCommand),
    };
}

// The stream is looked up through the current driver on every call and is null without one, so
// callers test the result each time.
kernel::content::IContentStreamPtr MediaPlayerController::stream() const
{
    auto driver = controller();
    return driver ? driver->contentMedia() : nullptr;
}

// Attaches or detaches the whole set of stream listeners. Both directions must name the same
// events, or a listener would stay behind on an old stream. A null target is accepted, so callers
// need not check first.
void MediaPlayerController::watchStream(const kernel::content::IContentStreamPtr& target, bool watch)
{
    if (!target)
        return;
    for (const auto& type : {CustomMediaEvent::MEDIA_PLAY, CustomMediaEvent::MEDIA_PAUSE, CustomMediaEvent::MEDIA_STOP})
        watch ? target->addEventListener(type, this, &MediaPlayerController::onStateChange)
              : target->removeEventListener(type, this, &MediaPlayerController::onStateChange);
    if (watch) {
        target->addEventListener(CustomMediaEvent::MEDIA_ENDED, this, &MediaPlayerController::onMediaEnded);
        target->addEventListener(CustomMediaEvent::VOLUME_CHANGE, this, &MediaPlayerController::onVolumeChange);
        target->addEventListener(CustomMediaEvent::PANNING_CHANGE, this, &MediaPlayerController::onPanningChange);
    } else {
        target->removeEventListener(CustomMediaEvent::MEDIA_ENDED, this, &MediaPlayerController::onMediaEnded);
        target->removeEventListener(CustomMediaEvent::VOLUME_CHANGE, this, &MediaPlayerController::onVolumeChange);
        target->removeEventListener(CustomMediaEvent::PANNING_CHANGE, this, &MediaPlayerController::onPanningChange);
    }
}

void MediaPlayerController::setController(kernel::content::MediaControllerPtr driver)
{
    // Listeners come off the remembered stream rather than the one the old driver reports now, so
    // they are removed from the very object they were added to.
    watchStream(m_watchedStream, false);
    m_watchedStream = driver ? driver->contentMedia() : nullptr;
    watchStream(m_watchedStream, true);
    m_context->setController(std::move(driver));
}

// A null clip clears both model and driver, and setProperties() then takes its empty branch, which
// goes back to the normal mode with the percentages at 0.
void MediaPlayerController::setMediaClipModel(kernel::content::MediaClipPtr clip)
{
    m_mediaClipModel = std::move(clip);
    m_context->setModel(m_mediaClipModel);
    m_context->setController(m_mediaClipModel ? std::make_shared<kernel::content::MediaController>(m_mediaClipModel)
                                              : nullptr);
    setProperties();
}

bool MediaPlayerController::isVideo() const
{
    return m_mediaClipModel && contains(m_mediaClipModel->contentType(), "content_video");
}

// Gives null whenever there is no transition manager, so a caller that gets a clip may use
// m_transitionManager without a check of its own.
std::shared_ptr<kernel::transitions::TransitionMediaClip> MediaPlayerController::transitionClip() const
{
    if (!m_transitionManager)
        return nullptr;
    return std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(m_mediaClipModel);
}

void MediaPlayerController::fire(const std::string& type)
{
    m_context->dispatchEvent(MediaPlayerEvent::make(type));
}

void MediaPlayerController::firePositionChanged(double newPoint)
{
    m_context->dispatchEvent(MediaClipEvent::make(MediaClipEvent::POSITION_CHANGED, newPoint));
}

void MediaPlayerController::fireMediaPosition(double position)
{
    // Without a clip the event still goes out, with an empty name.
    m_context->dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::MEDIA_POSITION,
        m_mediaClipModel ? m_mediaClipModel->logicalName() : std::string(), true, position, m_context->duration(), 0,
        true, 0));
}

// Publishes a video's key frames in the static fields of KeyframeManager, which are common to all
// its users. A video without times leaves the earlier ones in place, so a caller that needs a
// fresh start must reset them first.
void MediaPlayerController::installKeyframesOf(const std::string& logicalName)
{
    auto video = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::VideoModel>(logicalName);
    if (!video || !video->times() || video->times()->empty())
        return;
    KeyframeManager::times = video->times();
    KeyframeManager::isLoopable = video->isLoopable();
}

void MediaPlayerController::stopLoading()
{
    m_assetInstance->stopLoading();
}

void MediaPlayerController::addPreloader()
{
    m_context->setUsePreloader(true);
}

void MediaPlayerController::removePreloader(platform::core::Event*)
{
    m_context->setUsePreloader(false);
}

// Switches the player to a model. With a clip, its trim points and the advanced mode apply;
// without one, the model is previewed from the start. The order matters: old streams are halted
// and unhooked, the model is stored, the stream is loaded, and the driver and properties come
// last. The unnamed third parameter has no effect.
void MediaPlayerController::initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
    const kernel::content::MediaClipPtr& clip, bool, bool stopOtherLoads)
{
    if (!model)
        return;
    if (m_assetInstance->isLoading() && stopOtherLoads) {
        // Only a load of some other asset is cancelled; one already running for this model goes
        // on.
        auto loading = m_assetInstance->loadingLogicalName();
        if (loading && !loading->empty() && *loading != model->logicalName())
            stopLoading();
    }
    // A clip that is already the context's model is only paused, another one is stopped. The
    // comparison has to come before setModel(), after which the two would always match.
    stopPreview(clip == m_context->model());
    m_context->setDontDispatchProgress(!clip);
    // Cleared here because installKeyframesOf() keeps the old times when the new model has none.
    KeyframeManager::times.reset();
    KeyframeManager::isLoopable = false;

    if (clip) {
        m_context->setCurrentState(MediaPlayerConstants::ADVANCED);
        m_mediaClipModel = clip;
        installKeyframesOf(model->logicalName());
    } else {
        // A bare model is wrapped in a clip of its own, so the code below can rely on having one.
        m_mediaClipModel = std::make_shared<kernel::content::MediaClip>(model->logicalName());
        // A player already in preview mode stays in it.
        if (m_context->currentState() != MediaPlayerConstants::PREVIEW)
            m_context->setCurrentState(MediaPlayerConstants::NORMAL);
    }

    const auto& geometry = model->floatObstacleModel();
    // The size set on the context wins, and the model's size is used only when that is NaN: a
    // canvas width of 640 with a model width of 320 gives 640. If both are NaN, NaN is passed on
    // to the load.
    double width = m_context->canvasWidth();
    if (std::isnan(width) && !std::isnan(geometry.width()))
        width = geometry.width();
    double height = m_context->canvasHeight();
    if (std::isnan(height) && !std::isnan(geometry.height()))
        height = geometry.height();

    m_context->setModel(m_mediaClipModel);
    // Takes the listeners off the previous stream before a new one is loaded, so its late events
    // do not change the new state.
    setController(nullptr);

    const std::string& type = m_mediaClipModel->contentType();
    // Either the model's class or the clip's content type is enough to choose the video path.
    if (std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model) || contains(type, "content_video")) {
        auto streamModel = std::dynamic_pointer_cast<kernel::contentModels::StreamModel>(model);
        m_previewVideo = kernel::assets::AssetContent::streamAs<kernel::content::IContentVideo>(
            m_assetInstance->loadAsset(model->logicalName(), streamModel && streamModel->autoStart(), width, height));
        if (m_previewVideo) {
            // A video that is not ready yet gets the spinner until its buffer is full; one that is
            // already initialized is shown without it.
            if (!m_previewVideo->isInitialized()) {
                addPreloader();
                m_previewVideo->addEventListener(CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, this,
                    &MediaPlayerController::onPreviewVideoBuffered);
            }
            // A clip starts at its trim range, for example 2000 to 5000, while a bare model starts
            // at 0.
            if (clip) {
                m_previewVideo->setInPoint(clip->inPoint());
                if (auto updateable = std::dynamic_pointer_cast<kernel::content::IContentUpdateable>(m_previewVideo))
                    updateable->updatePosition(clip->inPoint(), clip->outPoint());
            } else {
                m_previewVideo->setInPoint(0);
                m_previewVideo->setPosition(0);
            }
            // Announced only after the in point is set, so listeners of VIDEO_CHANGED find the
            // stream already positioned.
            m_context->setVideo(m_previewVideo);
            if (m_filterManager)
                if (auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(m_previewVideo))
                    display->setFilters(m_filterManager->getActiveFiltersFor(
                        m_mediaClipModel, m_previewVideo->position(), display->width(), display->height()));
            // Stage video is asked for only in the bare preview, not for a clip.
            if (!clip)
                if (auto stage = std::dynamic_pointer_cast<kernel::content::IStageContentVideo>(m_previewVideo))
                    stage->setUseStageVideo(true);
        }
    } else if (std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(model) || contains(type, "content_sound")) {
        auto streamModel = std::dynamic_pointer_cast<kernel::contentModels::StreamModel>(model);
        m_previewAudio = kernel::assets::AssetContent::stream(
            m_assetInstance->loadAsset(model->logicalName(), streamModel && streamModel->autoStart()));
        // A length of 0 is taken as a sound that has not arrived yet. m_audioInitialized and
        // m_audioPreviewLoaded together decide when the spinner may go: both the sound and its
        // waveform have to be ready.
        if (m_previewAudio && m_previewAudio->length() == 0) {
            addPreloader();
            m_audioInitialized = false;
            m_previewAudio->addEventListener(
                CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, this, &MediaPlayerController::onPreviewSoundBuffered);
        } else {
            m_audioInitialized = true;
        }
        // Reads m_audioInitialized, so it has to follow the branch that sets it.
        previewSound(model);
    }

    auto driver = std::make_shared<kernel::content::MediaController>(m_mediaClipModel);
    driver->setCloseStreamOnStop(m_context->closeStreamOnStop());
    // Precedes setProperties(), which may run muteCommand() and needs the new driver for that.
    setController(driver);
    setProperties();
}

void MediaPlayerController::onPreviewVideoBuffered(platform::core::Event& event)
{
    // Works once: the handler removes itself from the sender, so a later refill of the buffer does
    // not come back here.
    if (auto* sender = dynamic_cast<platform::core::IEventDispatcher*>(event.target()))
        sender->removeEventListener(
            CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, this, &MediaPlayerController::onPreviewVideoBuffered);
    removePreloader(&event);
}

void MediaPlayerController::onPreviewSoundBuffered(platform::core::Event& event)
{
    if (auto* sender = dynamic_cast<platform::core::IEventDispatcher*>(event.target()))
        sender->removeEventListener(
            CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, this, &MediaPlayerController::onPreviewSoundBuffered);
    m_audioInitialized = true;
    // If the waveform is still loading the spinner stays, and onWaveformLoaded() removes it.
    if (m_audioPreviewLoaded)
        removePreloader();
}

// Finds a waveform picture for the sound: none if the default is wanted or there is no address,
// else the cached thumbnail, else one loaded in the background. The old preview is withdrawn
// first, so it does not stand in for the new sound during a load.
void MediaPlayerController::previewSound(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model)
{
    fire(MediaPlayerEvent::REMOVE_PREVIEW);
    auto sound = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(model);
    std::string url = sound ? sound->waveFormURL() : std::string();
    if (m_context->useDefaultSoundPreview() || url.empty()) {
        // A null picture tells the view that there is no waveform. That counts as loaded, since
        // there is nothing to wait for.
        m_context->setSoundPreview(nullptr);
        m_audioPreviewLoaded = true;
        if (m_audioInitialized)
            removePreloader();
        return;
    }
    const std::string& host = itemRenderers::AbstractItemRenderer::hostName;
    // Makes a relative address absolute: "/static/a.png" gets the host in front, "a.png" gets the
    // host and "/static/", and text that holds "://" or the host stays as it is.
    if (!contains(url, "://")) {
        if (url.rfind("/static/", 0) == 0)
            url = host + url;
        else if (!contains(url, host.c_str()))
            url = host + "/static/" + url;
    }
    auto& thumbs = kernel::contentModels::ThumbnailManager::instance();
    if (auto picture = thumbs.getThumbByLogicalName(model->logicalName())) {
        m_context->setSoundPreview(foundation::utils::BitmapUtils::createWaveformBitmap(this, *picture));
        m_audioPreviewLoaded = true;
        return;
    }
    // Set before the load starts, so that a sound buffered in the meantime does not hide the
    // spinner too early.
    m_audioPreviewLoaded = false;
    addPreloader();
    auto loader = thumbs.loadThumb(model->logicalName(), url);
    if (loader) {
        m_waveformLoader = loader;
        // The loader uses the logical name as its event type, which is how onWaveformLoaded()
        // knows whose picture has arrived.
        m_waveformListener =
            loader->addEventListener(model->logicalName(), [this](platform::core::Event& event) { onWaveformLoaded(event); });
    }
}

void MediaPlayerController::onWaveformLoaded(platform::core::Event& event)
{
    // Taken off before the type check below, so the listener is also removed when the result turns
    // out to be for another sound.
    if (m_waveformLoader)
        m_waveformLoader->removeEventListener(event.type(), m_waveformListener);
    m_waveformLoader.reset();
    // The sound may have been dropped by clean() while its picture was loading; there is then
    // nothing to show it for.
    if (!m_previewAudio) {
        m_audioPreviewLoaded = true;
        return;
    }
    // A picture for a sound that is no longer current is ignored, and the spinner stays for the
    // load still under way.
    if (m_previewAudio->logicalName() != event.type())
        return;
    m_audioPreviewLoaded = true;
    if (m_audioInitialized)
        removePreloader();
    auto picture = kernel::contentModels::ThumbnailManager::instance().getThumbByLogicalName(event.type());
    // If the load brought no thumbnail, null is passed on and the view gets no waveform.
    m_context->setSoundPreview(picture ? foundation::utils::BitmapUtils::createWaveformBitmap(this, *picture) : nullptr);
}

// Stops the timer and detaches it before letting it go; calling this without a timer does nothing.
void MediaPlayerController::dropSyncTimer()
{
    if (!m_syncTimer)
        return;
    m_syncTimer->stop();
    m_syncTimer->removeEventListener(platform::runtime::TimerEvent::TICK, this, &MediaPlayerController::onTick);
    m_syncTimer.reset();
}

// Brings context and timer to a fresh starting state for the current clip. With enable false no
// timer is made, the context is disabled and a NaN position is announced.
void MediaPlayerController::setProperties(bool enable)
{
    CustomLogger::getInstance(this).debug("Setting properties");
    dropSyncTimer();
    if (enable) {
        // Made anew each time so that the context's current interval is used. It does not run
        // until startTimer().
        m_syncTimer = std::make_unique<platform::runtime::Timer>(m_context->syncTimerUpdateInterval());
        m_syncTimer->addEventListener(platform::runtime::TimerEvent::TICK, this, &MediaPlayerController::onTick);
    }
    const auto& clip = m_context->model();
    if (clip) {
        if (!m_context->useMultipleModels())
            updateTrimPoints();
    } else {
        m_context->setCurrentState(MediaPlayerConstants::NORMAL);
        m_context->setOldPlayhead(0);
        m_context->setOldDownhead(0);
        fire(MediaPlayerEvent::UPDATE_PROGRESS_PERCENTAGE);
    }
    m_context->setOldSeekPosition(0);
    m_context->setOldDownhead(0);
    m_context->setOldPlayhead(0);
    m_context->setEnabled(m_mediaClipModel && enable);
    if (clip) {
        const std::string type = clip->contentType();
        // Narrows what setModel() allowed: a locked clip or a disabled player cannot be muted
        // either, and stills remain excluded.
        m_context->setMuteEnabled(!clip->isLocked() && enable && !contains(type, "content_image") &&
                                  type != "content_drawing");
        // The player's mute flag carries over to a clip that differs from it, by way of the
        // driver.
        if (clip->mute() != m_context->mute())
            muteCommand(m_context->mute());
    }
    // NaN stands for no position at all, as opposed to position 0.
    if (!enable)
        firePositionChanged(std::nan(""));
    CustomLogger::getInstance(this).debug("Properties set");
}

void MediaPlayerController::updateTrimPoints()
{
    const auto& clip = m_context->model();
    if (!clip)
        return;
    // With a duration of 8000, an in point of 2000 gives 25 and an out point of 6000 gives 75. The
    // factor 100.0 keeps the division in floating point.
    m_context->setPercentageInPoint(clip->inPoint() * 100.0 / m_context->duration());
    m_context->setPercentageOutPoint(clip->outPoint() * 100.0 / m_context->duration());
    fire(MediaPlayerEvent::UPDATE_TRIM_POINTS_PERCENTAGE);
}

void MediaPlayerController::updateTrackBar(uint32_t time)
{
    const auto& clip = m_context->model();
    if (!clip)
        return;
    // The duration must be current before the percentage is taken from it: a time of 3000 in 12000
    // gives 25.
    if (clip->duration() != m_context->duration())
        m_context->setDuration(clip->duration());
    m_context->setOldPlayhead(time * 100.0 / m_context->duration());
    m_context->setOldDownhead(100);
    if (!m_context->useMultipleModels())
        updateTrimPoints();
}

// Gives the stream position as it stands, or for multiple models its place on the common time
// line. A stream at 2500, with an in point of 2000 and a clip start of 10000, is shown at 10500;
// results below 0 become 0.
double MediaPlayerController::shownPosition() const
{
    auto current = stream();
    const double p = current ? current->position() : 0;
    if (!m_context->useMultipleModels() || !m_mediaClipModel)
        return p;
    // The position is a double, so the whole sum is computed in floating point and can go below 0
    // instead of wrapping.
    return std::max(0.0, p + m_mediaClipModel->startTime() - m_mediaClipModel->inPoint());
}

void MediaPlayerController::startTimer()
{
    // A timer that is already running is left alone, so repeated play events do not restart its
    // interval.
    if (m_syncTimer && !m_syncTimer->running()) {
        m_syncTimer->reset();
        m_syncTimer->start();
    }
}

void MediaPlayerController::onTick(platform::core::Event& event)
{
    onUpdate(&event);
}

// Does the work of one tick: progress first, then either the download check or the marker and
// filters, and the out point last. A null tick skips the middle part.
void MediaPlayerController::onUpdate(platform::core::Event* tick)
{
    updateProgressBar();
    if (!controller())
        return;
    if (tick) {
        if (m_context->updateProgressWhileLoading()) {
            auto current = stream();
            // A total of -1, which onStateChange() treats as still loading, does not equal a
            // loaded count, so the ticks go on in that case.
            if (current && static_cast<int64_t>(current->bytesLoaded()) == current->bytesTotal())
                stopTimer();
        } else {
            updateMediaMarker();
            updateFiltersContinuously();
        }
    }
    checkOutPoint();
}

// Computes the played and loaded percentages, stores them and announces progress. The silent flag
// holds back only the MEDIA_POSITION event at the end; percentages, time text and transition are
// updated all the same.
void MediaPlayerController::updateProgressBar(bool silent)
{
    auto current = stream();
    if (!current)
        return;
    const double p = shownPosition();
    // A position of 3000 in a duration of 12000 gives 25. An unknown duration, or 0 divided by 0,
    // gives NaN, which is replaced by 0 below.
    double playhead = p * 100 / m_context->duration();
    double downhead = static_cast<double>(current->bytesLoaded()) * 100 / current->bytesTotal();
    if (std::isnan(playhead))
        playhead = 0;
    if (std::isnan(downhead))
        downhead = 0;
    // Nothing has moved, so listeners are spared the events, the final position event included.
    if (playhead == m_context->oldPlayhead() && downhead == m_context->oldDownhead())
        return;
    m_context->setOldPlayhead(playhead);
    m_context->setOldDownhead(downhead);
    fire(MediaPlayerEvent::UPDATE_PROGRESS_PERCENTAGE);
    if (m_context->currentState() == MediaPlayerConstants::ADVANCED)
        m_context->setTime(foundation::utils::TimeFormatter::frameFormater(p, m_context->fps()));
    if (m_mediaClipModel && m_mediaClipModel->contentType() == "content_image_transition")
        if (auto transition = transitionClip())
            m_transitionManager->applyTransition(transition, current->position(), false);
    if (m_context->dontDispatchProgress() || silent)
        return;
    // Positions outside the trim range are reported as its nearest edge: with an in point of 25
    // percent and a duration of 12000, a playhead at 10 percent reports 3000. With multiple models
    // the stream's own position is sent.
    double reported = p;
    if (m_context->useMultipleModels())
        reported = current->position();
    else if (playhead < m_context->percentageInPoint())
        reported = std::trunc(m_context->percentageInPoint() * m_context->duration() / 100);
    else if (playhead > m_context->percentageOutPoint())
        reported = std::trunc(m_context->percentageOutPoint() * m_context->duration() / 100);
    fireMediaPosition(reported);
}

// Only sounds get this event; it carries the stream's raw position and the clip's duration.
void MediaPlayerController::updateMediaMarker()
{
    auto driver = controller();
    auto current = stream();
    if (!driver || !current || !m_mediaClipModel || !contains(m_mediaClipModel->contentType(), "content_sound"))
        return;
    m_context->dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::MEDIA_MARKER_POSITION, current->logicalName(), true,
        current->position(), driver->media() ? driver->media()->duration() : 0, 0, true, 0));
}

void MediaPlayerController::updateFiltersContinuously()
{
    if (!m_filterManager || !m_mediaClipModel)
        return;
    const std::string type = m_mediaClipModel->contentType();
    if (!contains(type, "content_video") && !contains(type, "content_image"))
        return;
    // Filters are reapplied only if at least one depends on the position, as this runs on every
    // tick.
    if (!m_filterManager->hasRealtimeUpdateableFilter(m_mediaClipModel))
        return;
    auto current = stream();
    if (auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(current))
        display->setFilters(m_filterManager->getActiveFiltersFor(
            m_mediaClipModel, current->position(), display->width(), display->height()));
}

// Ends polling and sends out the final position. Callers set the play state first, since the
// second half reads it; that half also runs when the timer was not running.
void MediaPlayerController::stopTimer()
{
    if (m_syncTimer && m_syncTimer->running()) {
        m_syncTimer->stop();
        // A timer that only followed the download just ends that mode; one that followed playback
        // reports the last progress and then NaN for no running position.
        if (m_context->updateProgressWhileLoading()) {
            m_context->setUpdateProgressWhileLoading(false);
        } else {
            updateProgressBar();
            firePositionChanged(std::nan(""));
        }
    }
    auto current = stream();
    if (!current)
        return;
    // Remembered so that changePlayheadCommand() can tell a repeated request from a new one.
    m_context->setOldSeekPosition(shownPosition());
    if (m_syncTimer) {
        const std::string& state = m_context->playState();
        if (state == MediaPlayerConstants::STATE_STOP || state == MediaPlayerConstants::STATE_PAUSE) {
            updateMediaMarker();
            updateFiltersContinuously();
            if (!m_context->dontDispatchProgress())
                fireMediaPosition(shownPosition());
            // Silent, because the position event has already been sent just above.
            updateProgressBar(true);
        }
    } else {
        // No timer exists after setProperties(false), so the stop is reported as the end of the
        // media.
        m_context->dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::MEDIA_ENDED));
    }
}

// Stops playback at the clip's out point, which the stream itself need not know about. With an out
// point of 5000, position 4999 plays on and 5000 stops.
void MediaPlayerController::checkOutPoint()
{
    auto current = stream();
    if (m_ignoreOutPoint || !current || !m_mediaClipModel || !m_context->isPlaying())
        return;
    const uint32_t position = current->position();
    if (position < m_mediaClipModel->outPoint())
        return;
    CustomLogger::getInstance(this).debug("Stopping video since position " + std::to_string(position) +
                                          " is greater than " + std::to_string(m_mediaClipModel->outPoint()));
    // Set before anything is stopped: isPlaying() is then false, so a nested call returns at the
    // guard above.
    m_context->setPlayState(MediaPlayerConstants::STATE_STOP);
    if (transitionClip())
        m_transitionManager->stopTransition();
    // If a transition follows on the right and the context is disabled, the driver is not stopped;
    // only the bookkeeping of a stop runs, through a locally made event.
    if (std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(m_mediaClipModel->rightClip()) &&
        !m_context->enabled()) {
        CustomMediaEvent stop(CustomMediaEvent::MEDIA_STOP);
        onStateChange(stop);
    } else {
        // The driver is not null here, because stream() returned a stream that came from it.
        controller()->stop();
    }
    // KeyframeManager is shared, so the times of the context's model are put back after the stop.
    if (m_context->model())
        installKeyframesOf(m_context->model()->logicalName());
}

// Mirrors the stream's play, pause and stop events in the context. The state is written before the
// timer is touched, because stopTimer() acts on it.
void MediaPlayerController::onStateChange(platform::core::Event& event)
{
    const std::string& type = event.type();
    if (type == CustomMediaEvent::MEDIA_PLAY) {
        m_context->setPlayState(MediaPlayerConstants::STATE_PLAY);
        startTimer();
    } else if (type == CustomMediaEvent::MEDIA_PAUSE) {
        m_context->setPlayState(MediaPlayerConstants::STATE_PAUSE);
        bool keepTimer = false;
        if (isVideo()) {
            // Turns the playhead percentage back into a time, so 25 percent of 12000 is 3000, and
            // moves the paused video to the key frame chosen for it.
            uint32_t t = static_cast<uint32_t>(std::trunc(m_context->oldPlayhead() * m_context->duration() / 100));
            t = KeyframeManager::seekToPreciseKeyframe(t, 1);
            if (auto driver = controller())
                driver->seek(t);
            if (auto* sender = dynamic_cast<kernel::content::IContentStream*>(event.target()))
                keepTimer = sender->bytesTotal() == -1 || static_cast<int64_t>(sender->bytesLoaded()) < sender->bytesTotal();
        }
        if (!keepTimer)
            stopTimer();
    } else if (type == CustomMediaEvent::MEDIA_STOP) {
        m_context->setPlayState(MediaPlayerConstants::STATE_STOP);
        stopTimer();
    }
}

void MediaPlayerController::onMediaEnded(platform::core::Event&)
{
    // Written before the driver is stopped, so code that runs during the stop already sees the
    // stopped state.
    m_context->setPlayState(MediaPlayerConstants::STATE_STOP);
    if (transitionClip())
        m_transitionManager->stopTransition();
    if (auto driver = controller())
        driver->stop();
}

void MediaPlayerController::onVolumeChange(platform::core::Event& event)
{
    // Writes to the context only. Passing the value on to the driver would send the stream's own
    // report back to it.
    if (auto* media = dynamic_cast<CustomMediaEvent*>(&event))
        m_context->setVolValue(media->volume);
}

void MediaPlayerController::onPanningChange(platform::core::Event& event)
{
    if (auto* media = dynamic_cast<CustomMediaEvent*>(&event))
        m_context->setPanValue(media->panning);
}

// Moves the stream to a time and refreshes what is shown. With followLoading set and bytes still
// missing, the timer takes over and follows the download; otherwise progress is updated once,
// right here.
void MediaPlayerController::seek(uint32_t time, bool followLoading, bool silent)
{
    auto driver = controller();
    if (!driver)
        return;
    if (!m_context->useMultipleModels())
        updateTrimPoints();
    driver->seek(time);
    auto current = stream();
    if (followLoading && current && static_cast<int64_t>(current->bytesLoaded()) < current->bytesTotal()) {
        m_context->setUpdateProgressWhileLoading(true);
        startTimer();
    } else {
        updateProgressBar(silent);
    }
}

void MediaPlayerController::onChangePlayhead(platform::core::Event& event)
{
    auto* player = dynamic_cast<MediaPlayerEvent*>(&event);
    if (!player)
        return;
    // The event carries a percentage: 50 with a duration of 12000 seeks to 6000.
    seek(static_cast<uint32_t>(std::trunc(player->object.toNumber() * m_context->duration() / 100)), false, false);
    updateMediaMarker();
    updateFiltersContinuously();
}

// With resume false this pauses instead; without a driver or stream it does nothing.
void MediaPlayerController::play(bool resume)
{
    if (auto driver = controller(); driver && driver->contentMedia())
        driver->setPause(!resume);
}

// The flag matters only for the video, which can be paused to keep its place; a sound is stopped
// either way.
void MediaPlayerController::stopPreview(bool pauseOnly)
{
    if (m_previewAudio)
        m_previewAudio->stop();
    if (m_previewVideo) {
        if (pauseOnly)
            m_previewVideo->pause();
        else
            m_previewVideo->stop();
    }
}

// Empties the player. The view is told to drop the video and the stream listeners come off before
// the previews are stopped, so the events of that stop do not reach onStateChange().
void MediaPlayerController::clean(bool pauseOnly)
{
    m_context->setVideo(nullptr);
    setController(nullptr);
    setMediaClipModel(nullptr);
    stopPreview(pauseOnly);
    m_previewAudio.reset();
    m_previewVideo.reset();
    removePreloader();
    // Reset after setMediaClipModel(), which has already run setProperties() for the empty state.
    m_context->setPercentageInPoint(0);
    m_context->setPercentageOutPoint(0);
    m_context->setOldPlayhead(0);
}

// Accepts a play request that carries either a clip or a logical name. A model that is known and
// complete is played at once; otherwise it is loaded first and initPlayer() runs when its data has
// been parsed. Other events are ignored.
void MediaPlayerController::listener(platform::core::Event& event)
{
    auto* request = dynamic_cast<foundation::utils::BasicEvent*>(&event);
    if (!request || event.type() != MediaPlayerConstants::PLAY_MEDIA)
        return;
    // Forgets the former clip, so that a request by name does not reach initPlayer() with it after
    // the load.
    m_mediaClipModel.reset();
    using kernel::contentModels::AbstractMediaModel;
    auto loadWhenParsed = [this](const std::shared_ptr<AbstractMediaModel>& model) {
        // The model keeps this listener, so a strong pointer inside it would make the model hold
        // itself alive.
        auto weak = std::weak_ptr<AbstractMediaModel>(model);
        // The handle is shared with the lambda because its value exists only after the listener
        // has been added, yet the lambda needs it to remove itself.
        auto handle = std::make_shared<platform::core::Listener>();
        *handle = model->addEventListener(AbstractMediaModel::DATA_MODEL_PARSED, [this, weak, handle](platform::core::Event&) {
            if (auto parsed = weak.lock()) {
                parsed->removeEventListener(AbstractMediaModel::DATA_MODEL_PARSED, *handle);
                initPlayer(parsed, m_mediaClipModel);
            }
        });
        // Started after the listener is in place, so data that is parsed straight away is not
        // missed.
        kernel::contentModels::ContentModelLoader::loadFullMediaModel(model->uid());
    };
    if (auto clip = request->detail().asNative<kernel::content::MediaClip>()) {
        m_mediaClipModel = clip;
        auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(clip->logicalName());
        if (model) {
            initPlayer(model, clip);
            return;
        }
        // A clip may name an object that is not known here yet; a model is then created from the
        // clip's type and name. The name is encoded because it becomes part of a query string.
        model = kernel::contentModels::ContentModelLoader::createMediaModel(clip->contentType(), clip->logicalName(), "",
            services::rpc::utils::CommonServlets::servletLocation() + "content/xml?logicalName=" + platform::core::encodeURIComponent(clip->logicalName()), "");
        if (model)
            loadWhenParsed(model);
    } else if (request->detail().isString()) {
        auto model =
            kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(request->detail().asString());
        if (!model)
            return;
        // A proxy does not have its full data yet, so it takes the loading path.
        if (model->proxy())
            loadWhenParsed(model);
        else
            initPlayer(model);
    }
}

void MediaPlayerController::playCommand(const Variant& state)
{
    if (m_context->overridePlay())
        return;
    const std::string wanted = state.toString();
    // Recorded even when there is no driver, so the context shows the wanted state before any
    // media is loaded.
    m_context->setPlayState(wanted);
    auto driver = controller();
    if (!driver)
        return;
    if (wanted == MediaPlayerConstants::STATE_PLAY) {
        // The transition starts from the stream's present position, so resuming in the middle does
        // not run it from the beginning.
        if (auto transition = transitionClip())
            if (auto current = stream())
                m_transitionManager->playTransition(transition, current->position());
        driver->play();
    } else {
        // Whatever state is asked for other than playing leads to a pause.
        driver->setPause(true);
    }
}

void MediaPlayerController::playFullscreenCommand(const Variant& state)
{
    const std::string wanted = state.toString();
    m_context->setPlayState(wanted);
    if (wanted == MediaPlayerConstants::STATE_PAUSE)
        if (auto driver = controller())
            driver->play();
}

// Leaves the play state alone; onStateChange() sets it when the stream reports MEDIA_STOP.
void MediaPlayerController::stopCommand()
{
    if (transitionClip())
        m_transitionManager->stopTransition();
    if (auto driver = controller())
        driver->stop();
}

void MediaPlayerController::goToNextKeyframe()
{
    auto current = stream();
    if (!m_mediaClipModel || !current)
        return;
    double p = current->position();
    // Left empty when there is nowhere to go, which a plain 0 could not tell apart from the start
    // of the media.
    std::optional<double> target;
    const auto video = std::dynamic_pointer_cast<kernel::content::IContentVideo>(current);
    if (isVideo() && KeyframeManager::times && !KeyframeManager::times->empty() && video) {
        p = video->getPosition();
        // For times 0, 2000 and 4000, an index of 1 leads to 4000, while an index of 2 gives 3,
        // the size of the list, and so no target.
        const uint32_t i = KeyframeManager::getIndexForKeyframe(static_cast<uint32_t>(p)) + 1;
        if (i != KeyframeManager::times->size())
            target = (*KeyframeManager::times)[i];
    } else if (contains(m_mediaClipModel->contentType(), "content_image")) {
        // Stills have no key frames, so they move in steps of the minimum duration and stop when
        // less than one step is left.
        if (p <= m_context->duration() - kernel::content::MediaClip::MINIMUM_DURATION)
            target = p + kernel::content::MediaClip::MINIMUM_DURATION;
    }
    // Only a target that is really ahead is taken. The seek is silent, so no MEDIA_POSITION event
    // follows from it.
    if (target && *target > p)
        seek(static_cast<uint32_t>(*target), false, true);
}

void MediaPlayerController::goToPreviousKeyframe()
{
    auto current = stream();
    if (!m_mediaClipModel || !current)
        return;
    double p = current->position();
    std::optional<double> target;
    const auto video = std::dynamic_pointer_cast<kernel::content::IContentVideo>(current);
    if (isVideo() && KeyframeManager::times && !KeyframeManager::times->empty() && video) {
        p = video->getPosition();
        // Signed, so that an index of 0 gives -1, the mark for no earlier key frame, instead of
        // wrapping to a huge number.
        const int64_t i = static_cast<int64_t>(KeyframeManager::getIndexForKeyframe(static_cast<uint32_t>(p))) - 1;
        if (i != -1)
            target = (*KeyframeManager::times)[static_cast<std::size_t>(i)];
    } else if (contains(m_mediaClipModel->contentType(), "content_image")) {
        // At least one full step must lie behind, so the target cannot fall below 0.
        if (p >= kernel::content::MediaClip::MINIMUM_DURATION)
            target = p - kernel::content::MediaClip::MINIMUM_DURATION;
    }
    if (target && *target < p)
        seek(static_cast<uint32_t>(*target), false, true);
}

void MediaPlayerController::muteCommand(const Variant& mute)
{
    const bool flag = mute.toBoolean();
    // Kept even without a driver; setProperties() compares it with the next clip and applies it
    // then.
    m_context->setMute(flag);
    auto driver = controller();
    if (!driver || !driver->media())
        return;
    // The clip's own volume is handed over before the flag, so the driver has the right level when
    // it is not muted.
    driver->setVolume(driver->media()->volume());
    driver->setMute(flag);
}

void MediaPlayerController::changePlayheadCommand(const Variant& time)
{
    auto driver = controller();
    // With multiple models this command has no effect; onChangePlayhead() seeks without that
    // limit.
    if (!driver || m_context->useMultipleModels())
        return;
    const double previous = m_context->oldSeekPosition();
    // The snap takes the previous position as well as the wanted time; one that has not been set
    // counts as 0.
    const uint32_t target = KeyframeManager::snapSeekValue(static_cast<uint32_t>(time.toNumber()),
        std::isnan(previous) ? 0u : static_cast<uint32_t>(previous));
    // Repeated requests that snap to the same place end here, without another seek or more events.
    if (target == previous)
        return;
    m_context->setOldSeekPosition(target);
    driver->seek(target);
    // Progress, marker and filters read the stream's position, so they come after the seek.
    updateProgressBar();
    updateMediaMarker();
    updateFiltersContinuously();
    firePositionChanged(target);
}

void MediaPlayerController::changePanCommand(const Variant& pan)
{
    // The context is updated even without a driver, so the value shown follows the user's input in
    // any case.
    m_context->setPanValue(pan.toNumber());
    if (auto driver = controller())
        driver->setPan(pan.toNumber());
}

void MediaPlayerController::changeVolumeCommand(const Variant& volume)
{
    // The context announces only a changed volume, while the driver receives the value on every
    // call.
    m_context->setVolValue(volume.toNumber());
    if (auto driver = controller())
        driver->setVolume(volume.toNumber());
}

}  // namespace gui::controls
