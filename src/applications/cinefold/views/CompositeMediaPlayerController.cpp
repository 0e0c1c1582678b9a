/*
 * Runs the layered preview. initPlayer clears what the last preview left behind, then sends
 * drawings to the slide canvas and other media to the simple controller. For a drawing, a
 * ContentGraphic serves as the driver's media, and its notices are turned into canvas playback
 * calls. The factory set by setFactory supplies the slides, the canvas and the command history, so
 * the editing methods do nothing without it. A clicked video shape is previewed through a
 * temporary clip, whose volume and mute cleanSVGVideo copies back. Results reach the interface as
 * events on m_context.
 */
#include "applications/cinefold/views/CompositeMediaPlayerController.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/timeline/ICinefoldController.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "TransformTool/GridModel.h"
#include "TransformTool/ITransformTool.h"
#include "foundation/kernel/commands/CommandFactory.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/IMediaPlayer.h"
#include "gui/controls/MediaPlayerCommands.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/ContentGraphic.h"
#include "kernel/content/IContentUpdateable.h"
#include "kernel/content/MediaController.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/UID.h"
#include "riaFramework/commands/ArrangeObjectCommand.h"
#include "riaFramework/commands/ChangeEffectsCommand.h"
#include "riaFramework/commands/ChangeStrokeCommand.h"
#include "riaFramework/controllers/IShapeViewVideoController.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/enums/Effects.h"
#include "riaFramework/events/SelectionEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/views/shapes/ShapeViewCharacter.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewImage.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/managers/ISelectionManager.h"
#include "riaFramework/views/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::views {

using foundation::utils::logging::CustomLogger;
using ::gui::controls::MediaPlayerCommands;
using ::gui::controls::MediaPlayerConstants;
using ::gui::controls::MediaPlayerEvent;
using kernel::content::MediaClip;
using kernel::events::MediaClipEvent;
using kernel::transitions::TransitionMediaClip;

using kernel::content::ContentGraphic;
using kernel::events::CustomMediaEvent;
using serialization::SerializationEvent;

namespace {
const std::string DRAWING = "content_drawing";
// Holds addresses rather than copies, because copying strings defined in another source file
// during static initialisation could read them before they are constructed. The same list drives
// both adding and removing listeners, so the two stay matched.
const std::string* const GRAPHIC_NOTICES[] = {&CustomMediaEvent::MEDIA_PLAY, &CustomMediaEvent::MEDIA_STOP,
    &CustomMediaEvent::MEDIA_ENDED, &CustomMediaEvent::MEDIA_PAUSE, &CustomMediaEvent::MEDIA_POSITION};
}

CompositeMediaPlayerController::CompositeMediaPlayerController(::gui::controls::IMediaPlayer* view)
    : SimpleCompositeMediaPlayerController(view)
{
}

// The listeners are registered with a plain this pointer, so they have to be taken off before the
// object goes away. The POPULATE_FINISHED removal is issued without asking m_listensForLayers
// whether a drawing was ever previewed.
CompositeMediaPlayerController::~CompositeMediaPlayerController()
{
    watchLock(nullptr);
    dropPreviewGraphic();
    // The slide controller is held weakly; if it has already gone, there is nothing left to
    // unsubscribe from.
    if (auto source = m_slideController.lock())
        source->removeEventListener(timeline::ICinefoldController::VIDEO_CLICKED, this, &CompositeMediaPlayerController::onVideoClicked);
    if (m_factory)
        if (auto slides = m_factory->slideManager()) {
            slides->removeEventListener(SerializationEvent::POPULATE_FINISHED, this, &CompositeMediaPlayerController::onLayerPopulated);
            slides->removeEventListener(riaFramework::events::SelectionEvent::AFTER_SELECTION_CHANGE, this,
                &CompositeMediaPlayerController::onAfterSelectionChange);
            slides->removeEventListener(riaFramework::events::SlideEvent::SLIDE_CHANGE, this, &CompositeMediaPlayerController::onSlideChange);
        }
}

std::vector<CompositeMediaPlayerController::CommandPtr> CompositeMediaPlayerController::commands()
{
    using Factory = foundation::kernel::commands::CommandFactory;
    // Starts from the inherited list, so the simple player's commands stay available beside the
    // ones added here.
    auto list = SimpleCompositeMediaPlayerController::commands();
    using Self = CompositeMediaPlayerController;
    list.push_back(Factory::create(MediaPlayerCommands::CHANGE_IN_POINT, this, &Self::changeInPoint));
    list.push_back(Factory::create(MediaPlayerCommands::CHANGE_OUT_POINT, this, &Self::changeOutPoint));
    list.push_back(Factory::create(MediaPlayerCommands::BRING_FORWARD, this, &Self::bringForward));
    list.push_back(Factory::create(MediaPlayerCommands::SEND_BACKWARD, this, &Self::sendBackward));
    list.push_back(Factory::create(MediaPlayerCommands::FLIP_VERTICAL, this, &Self::flipVertical));
    list.push_back(Factory::create(MediaPlayerCommands::FLIP_HORIZONTAL, this, &Self::flipHorizontal));
    list.push_back(Factory::create(MediaPlayerCommands::UPDATE_BORDER, this, &Self::updateBorder));
    list.push_back(Factory::create(MediaPlayerCommands::UPDATE_DROP_SHADOW, this, &Self::updateDropShadow));
    list.push_back(Factory::create(MediaPlayerCommands::SNAP_TO_GRID, this, &Self::snapToGrid));
    list.push_back(Factory::create(MediaPlayerCommands::GRID_LINE_TYPE, this, &Self::gridLineType));
    list.push_back(Factory::create(MediaPlayerCommands::UPDATE_GRID_LINE, this, &Self::updateGridLine));
    list.push_back(Factory::create(MediaPlayerCommands::ENABLE_PLAY, this, &Self::enablePlay));
    return list;
}

// The unnamed flag is ignored, and stopOtherLoads matters only for drawings, since the simple
// controller receives just the model and clip. A null model fails the drawing cast and therefore
// also goes to the simple controller. The cleanup steps come before either branch because they
// would otherwise undo what the new preview sets up.
void CompositeMediaPlayerController::initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
    const kernel::content::MediaClipPtr& clip, bool, bool stopOtherLoads)
{
    auto& log = CustomLogger::getInstance(this);
    log.debug(model ? "Starting preview of " + platform::core::numberToString(model->contentItemId()) + " " + model->title()
                    : std::string("Starting preview of "));
    if (m_playPauseImageController)
        m_playPauseImageController->setUsePlayPauseImage(!clip);
    m_context->setUsePreloader(false);
    watchLock(clip);
    if (auto* layered = compositeContext())
        layered->setMultipleLayersVisible(false);
    // Gives a previously clicked shape its values back. When onVideoClicked is the caller, its
    // flag makes this a no-op, so the temporary clip it has just stored survives.
    cleanSVGVideo();
    // Has to precede previewDrawing, which shows its own layer; run afterwards, this would hide
    // the new drawing again.
    hideSlideLayers();
    clearKeyframes();
    // Drawing clips play on the editor's slide canvas, which only a movie editor factory brings.
    if (!std::dynamic_pointer_cast<kernel::contentModels::SVGModel>(model))
        SimpleCompositeMediaPlayerController::initPlayer(model, clip);
    else if (m_factory && canvas())
        previewDrawing(model, clip, stopOtherLoads);
    // Reached on either branch, even when a drawing had no factory or canvas to play on, so
    // listeners still learn which item was chosen.
    announceUpdate(model, clip);
    log.debug("Preview started");
}

// Moves the lock listener from the previous clip to the new one, and a null clip merely drops the
// old listener. Passing the same clip again removes the listener before adding it, so it is not
// registered twice. The clip is remembered weakly and may disappear while it is watched.
void CompositeMediaPlayerController::watchLock(const kernel::content::MediaClipPtr& clip)
{
    if (auto old = m_lockClip.lock())
        old->removeEventListener(MediaClipEvent::LOCK_GRAPH_EVENT, this, &CompositeMediaPlayerController::onMediaClipLocked);
    m_lockClip = clip;
    if (clip)
        clip->addEventListener(MediaClipEvent::LOCK_GRAPH_EVENT, this, &CompositeMediaPlayerController::onMediaClipLocked);
}

void CompositeMediaPlayerController::hideSlideLayers()
{
    if (!m_factory)
        return;
    auto slides = std::dynamic_pointer_cast<timeline::IMovieSlideManager>(m_factory->slideManager());
    auto slide = slides ? slides->currentSlide() : nullptr;
    if (!slide)
        return;
    if (auto canvas = slide->view())
        canvas->hideAllLayers();
    // The selection goes together with the layers, because the border, shadow, flip and arrange
    // commands act on whatever is selected and would otherwise change shapes that are hidden.
    if (auto editor = slide->controller())
        if (auto selection = editor->selectionManager())
            selection->clearSelection();
}

// Adds nothing to the inherited stop. The teardown of drawings and clicked shapes happens in
// clean.
void CompositeMediaPlayerController::stopPreview(bool pauseOnly)
{
    SimpleCompositeMediaPlayerController::stopPreview(pauseOnly);
}

void CompositeMediaPlayerController::clean(bool pauseOnly)
{
    // Set before the timer and driver are stopped, so it is already in force during the rest of
    // the shutdown. This method does not switch it back.
    m_context->setDontDispatchProgress(true);
    stopTimer();
    if (auto driver = controller())
        driver->stop();
    cleanSVGVideo();
    // Dropped only after the driver has stopped. Until then the graphic is still listened to, so a
    // stop notice from it can reach onGraphicNotice and halt the canvas clip.
    dropPreviewGraphic();
    SimpleCompositeMediaPlayerController::clean(pauseOnly);
    // The cast lets surfaces without a focal marker pass through untouched.
    if (m_view)
        if (auto surface = std::dynamic_pointer_cast<ICompositeMediaContainer>(m_view->mediaContainer()))
            surface->removeFocalThumb();
    hideSlideLayers();
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::UPDATE_NO_MEDIA));
}

void CompositeMediaPlayerController::clearStream()
{
    if (auto* layered = compositeContext())
        layered->setOldStreamLogicalName("");
}

// Goes to the current driver only. Neither the clip nor the context is written here, and without a
// driver the value is dropped.
void CompositeMediaPlayerController::setVolume(double value)
{
    if (auto driver = controller())
        driver->setVolume(value);
}

// Recomputes the filters on each call, because they depend on the stream's position and on the
// display's size. Only the video and image previews are refreshed; a drawing's graphic is not
// given filters here.
void CompositeMediaPlayerController::applyEffects()
{
    if (!m_filterManager || !m_mediaClipModel)
        return;
    const std::string& name = m_mediaClipModel->logicalName();
    // A null stream casts to a null display, so the display test has to come before the name is
    // read. The name test keeps this clip's filters off a preview that still shows another item.
    auto refresh = [this, &name](const kernel::content::IContentStreamPtr& stream) {
        auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(stream);
        if (display && stream->logicalName() == name)
            display->setFilters(
                m_filterManager->getFiltersFor(m_mediaClipModel, stream->position(), display->width(), display->height()));
    };
    refresh(m_previewVideo);
    refresh(m_previewImage);
}

// Returns the nearest position that the trim rules accept. Direction -1 stands for moving the in
// point and 1 for the out point; any other value skips the trim limits and leaves at most the
// keyframe snap. The limits are applied in turn and a later one can override an earlier one.
// Without a clip the position comes back unchanged.
int64_t CompositeMediaPlayerController::correctPosition(
    const kernel::content::MediaClipPtr& clip, int64_t position, int direction, bool snapToKeyframe)
{
    int64_t p = position;
    if (!clip)
        return p;
    // Snapping compares the wanted position with the marker's place inside the current video. With
    // the marker at 5000, a video starting at 3000 and an in point of 1000, that place is 3000.
    // Both values are raised to at least 0 before the cast, since a negative number would turn
    // into a huge unsigned one.
    if (const auto& video = m_modelLocator->currentVideo(); video && snapToKeyframe) {
        const int64_t previous = static_cast<int64_t>(m_modelLocator->markerPosition()) - video->startTime() + video->inPoint();
        p = kernel::syncronization::KeyframeManager::snapSeekValue(
            static_cast<uint32_t>(std::max<int64_t>(0, p)), static_cast<uint32_t>(std::max<int64_t>(0, previous)));
    }
    // The in point may not move into the transition on the left: if that lasts 500, a wanted 300
    // becomes 500.
    if (direction == -1)
        if (auto left = std::dynamic_pointer_cast<TransitionMediaClip>(clip->leftClip()))
            p = std::max<int64_t>(p, left->totalDuration());
    // The out point has to stay clear of the transition on the right. With a duration of 10000 and
    // a transition of 800, the highest position is 9200. Clips without a duration limit skip this
    // step.
    if (direction == 1 && clip->durationLimit())
        if (auto right = std::dynamic_pointer_cast<TransitionMediaClip>(clip->rightClip()))
            p = std::min<int64_t>(p, static_cast<int64_t>(clip->duration()) - right->totalDuration());
    // A transition can grow only by its available trim time. With an out point of 1000 and 200
    // available, a wanted 1500 is an extension of 500 and is cut back to 1200. Moving inwards
    // gives a negative extension, which passes as long as the available time is not negative.
    if (auto transition = std::dynamic_pointer_cast<TransitionMediaClip>(clip); transition && (direction == 1 || direction == -1)) {
        const int64_t in = transition->inPoint();
        const int64_t out = transition->outPoint();
        int64_t extension = direction == 1 ? p - out : in - p;
        const int64_t available = transition->availableTrimTime();
        if (extension > available) {
            extension = available;
            p = direction == 1 ? out + extension : in - extension;
        }
    }
    // Applied last, so the minimum length wins over the limits above. If the minimum were 100 and
    // the out point 2000, the in point could go no further than 1900. The casts to a signed type
    // let the subtraction fall below zero instead of wrapping.
    const int64_t minimum = MediaClip::MINIMUM_DURATION;
    if (direction == -1)
        p = std::min<int64_t>(p, static_cast<int64_t>(clip->outPoint()) - minimum);
    else if (direction == 1)
        p = std::max<int64_t>(p, static_cast<int64_t>(clip->inPoint()) + minimum);
    return p;
}

// Converts the timeline marker into the clip's own media time. With the marker at 12000, a clip
// starting at 10000 and an in point of 500, the result is 2500. The result can be negative when
// the marker lies before the clip, and updateTrimmingButtons relies on that.
int64_t CompositeMediaPlayerController::markerTimeIn(const MediaClip& clip) const
{
    return static_cast<int64_t>(m_modelLocator->markerPosition()) - clip.startTime() + clip.inPoint();
}

// Enables a trim button only if pressing it could take the position exactly as it is. For an
// unlocked clip from 0 to 1000 with a minimum of 100 and no neighbouring limits, 400 enables both.
// At 950 only the out button stays on, because a new in point would leave just 50.
void CompositeMediaPlayerController::updateTrimmingButtons(const kernel::content::MediaClipPtr& clip, int64_t t)
{
    auto* layered = compositeContext();
    if (!layered || !clip)
        return;
    // The value -1 means that no position was given, so the marker is used. A marker that itself
    // works out negative then falls to the last branch, which turns both buttons off.
    if (t == -1)
        t = markerTimeIn(*clip);
    if (t >= 0) {
        const int64_t in = clip->inPoint();
        const int64_t out = clip->outPoint();
        const int64_t minimum = MediaClip::MINIMUM_DURATION;
        // correctPosition serves as a test here: if it would move the position, some limit forbids
        // it. Snapping is off, because otherwise a position between keyframes could count as
        // forbidden.
        layered->setInPointEnabled(t != in && !clip->isLocked() && t < out && out - t >= minimum &&
                                   t == correctPosition(clip, t, -1, false));
        layered->setOutPointEnabled(t != out && !clip->isLocked() && t > in && t - in >= minimum &&
                                    t == correctPosition(clip, t, 1, false));
    } else {
        layered->setInPointEnabled(false);
        layered->setOutPointEnabled(false);
    }
}

void CompositeMediaPlayerController::changeInPoint()
{
    changeTrimPoint(true);
}

void CompositeMediaPlayerController::changeOutPoint()
{
    changeTrimPoint(false);
}

// Trims at the stream's current position, not at the marker.
void CompositeMediaPlayerController::changeTrimPoint(bool inPoint)
{
    auto driver = controller();
    auto stream = driver ? driver->contentMedia() : nullptr;
    auto* layered = compositeContext();
    if (!stream || !m_mediaClipModel || !layered)
        return;
    const uint32_t t = stream->position();
    // On one of the two points the request would either change nothing or leave a clip of zero
    // length, so it is ignored.
    if (t == m_mediaClipModel->inPoint() || t == m_mediaClipModel->outPoint())
        return;
    // A clicked video shape takes the trim point itself.
    if (m_videoShape && m_videoShapeMC) {
        if (inPoint)
            m_videoShape->setInPoint(t);
        else
            m_videoShape->setOutPoint(t);
        // This branch ends here: no trim notice is raised and updateTrimPoints is not called, as
        // the shape was changed and not a timeline clip.
        layered->setInPointEnabled(false);
        layered->setOutPointEnabled(false);
        return;
    }
    // A stream takes a new in point; of the out points only an image stream's can be set.
    if (inPoint)
        stream->setInPoint(t);
    else if (auto image = std::dynamic_pointer_cast<kernel::content::NewContentImage>(stream))
        image->setOutPoint(t);
    // The position now lies on the new point, where updateTrimmingButtons would refuse both
    // buttons too: one because the point is already there, the other because no length would
    // remain.
    layered->setInPointEnabled(false);
    layered->setOutPointEnabled(false);
    // Carries the position even when the stream could not take an out point itself, so listeners
    // are told of the change in that case as well.
    m_context->dispatchEvent(
        MediaClipEvent::make(inPoint ? MediaClipEvent::ON_IN_POINT_CHANGED : MediaClipEvent::ON_OUT_POINT_CHANGED, t));
    updateTrimPoints();
}

// Brings the trim buttons up to date for the current clip. Drawings additionally need UPDATE_SVG,
// so that listeners refresh their drawing state.
void CompositeMediaPlayerController::enablePlay()
{
    if (!m_mediaClipModel)
        return;
    updateTrimmingButtons(m_mediaClipModel);
    if (m_mediaClipModel->contentType() == DRAWING)
        m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::UPDATE_SVG));
}

void CompositeMediaPlayerController::onMediaClipLocked(platform::core::Event&)
{
    const auto& smil = managers::SMILManagerRegistry::instance().smil();
    // Lock changes during sequence playback are ignored, so the buttons keep their state until
    // something else updates them.
    if (smil && smil->isPlaying())
        return;
    auto clip = m_lockClip.lock();
    if (!clip)
        return;
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
        clip->logicalName());
    // Mute makes sense only for media that can have sound, so drawings and images are excluded.
    // The explicit model test is needed because a missing model fails both casts and would
    // otherwise count as neither drawing nor image.
    if (m_context->currentState() == MediaPlayerConstants::ADVANCED)
        m_context->setMuteEnabled(!clip->isLocked() && model &&
                                  !std::dynamic_pointer_cast<kernel::contentModels::SVGModel>(model) &&
                                  !std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model));
    updateTrimmingButtons(clip);
    if (clip->contentType() == DRAWING)
        m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::UPDATE_SVG));
}

void CompositeMediaPlayerController::onChangePlayhead(platform::core::Event& event)
{
    auto* layered = compositeContext();
    // While the sequence view is up, a playhead change first brings back the single-clip preview.
    // initPlayer clears the flag, so this happens once for each time the view is turned on. The
    // inherited handler follows and then works on the restored preview.
    if (layered && layered->multipleLayersVisible() && m_context->model()) {
        // Takes its own copy of the pointer, because initPlayer may replace the context's clip
        // while it is still being used here.
        auto clip = m_context->model();
        if (auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
                clip->logicalName()))
            initPlayer(model, clip);
    }
    SimpleCompositeMediaPlayerController::onChangePlayhead(event);
}

void CompositeMediaPlayerController::stopLoading()
{
    // Read before the inherited stop, which ends the very load this name belongs to. If nothing
    // was loading, the REMOVE notice goes out with an empty name.
    const auto loading = assetInstance().loadingLogicalName();
    SimpleCompositeMediaPlayerController::stopLoading();
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::REMOVE, loading ? *loading : std::string()));
    if (m_transitionManager)
        m_transitionManager->removeTransition();
}

// Connects the player to a movie editor. A null factory is only stored, after which the drawing
// and editing methods find no slides and return early. A slide is created first, because the
// background, the canvas and the slide controller used below are all reached through the current
// slide.
void CompositeMediaPlayerController::setFactory(std::shared_ptr<timeline::ICinefoldFactory> value)
{
    m_factory = std::move(value);
    if (!m_factory)
        return;
    if (auto slides = std::dynamic_pointer_cast<timeline::IMovieSlideManager>(m_factory->slideManager())) {
        slides->createNewSlide();
        if (auto slide = slides->currentSlide())
            if (auto canvas = slide->view())
                if (auto background = canvas->backgroundShapeView())
                    background->setVisible(false);
    }
    if (auto slides = m_factory->slideManager()) {
        slides->addEventListener(riaFramework::events::SelectionEvent::AFTER_SELECTION_CHANGE, this,
            &CompositeMediaPlayerController::onAfterSelectionChange);
        slides->addEventListener(riaFramework::events::SlideEvent::SLIDE_CHANGE, this, &CompositeMediaPlayerController::onSlideChange);
    }
    if (auto slide = currentSlide())
        if (auto editor = std::dynamic_pointer_cast<platform::core::IEventDispatcher>(slide->controller())) {
            editor->addEventListener(timeline::ICinefoldController::VIDEO_CLICKED, this, &CompositeMediaPlayerController::onVideoClicked);
            // Remembers the exact object listened to, so the destructor can unsubscribe from it
            // even if another slide has become current by then.
            m_slideController = editor;
        }
    setFilterManager(m_factory->filterManager());
    setTransitionManager(m_factory->transitionManager());
    // Reads the member and so has to follow setTransitionManager; that way the image manager and
    // this controller work with the same transition manager.
    m_imageManager->setTransitionManager(m_transitionManager);
}

// Null when there is no factory, when its slide manager is not a movie one, or when no slide is
// current. canvas() passes that null on, so one test of the canvas covers the whole chain.
std::shared_ptr<riaFramework::data::SlideData> CompositeMediaPlayerController::currentSlide() const
{
    auto slides = m_factory ? std::dynamic_pointer_cast<timeline::IMovieSlideManager>(m_factory->slideManager()) : nullptr;
    return slides ? slides->currentSlide() : nullptr;
}

std::shared_ptr<riaFramework::views::ArtCanvas> CompositeMediaPlayerController::canvas() const
{
    auto slide = currentSlide();
    return slide ? slide->view() : nullptr;
}

// Finds the canvas layer that belongs to a clip. A clip with a layer id uses its own uid, so two
// such clips of one drawing have separate layers; otherwise the drawing's uid is used. The result
// is empty for a null clip or an item that is not a drawing, and onGraphicNotice then does
// nothing.
std::string CompositeMediaPlayerController::getGraphicLayerName(const kernel::content::MediaClipPtr& clip) const
{
    if (!clip)
        return {};
    if (!clip->layerId().empty())
        return clip->uid();
    auto drawing = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SVGModel>(clip->logicalName());
    return drawing ? drawing->uid() : std::string();
}

// Relies on initPlayer having checked the factory and canvas. A non-null canvas implies a movie
// slide manager and a current slide, which is why these are used below without further tests. Any
// other caller has to make the same check first.
void CompositeMediaPlayerController::previewDrawing(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
    const kernel::content::MediaClipPtr& clip, bool stopOtherLoads)
{
    auto& log = CustomLogger::getInstance(this);
    const std::string& name = model->logicalName();
    // Only another item's load is stopped; a load already running for this drawing goes on.
    if (assetInstance().isLoading() && stopOtherLoads) {
        auto loading = assetInstance().loadingLogicalName();
        if (loading && *loading != name)
            stopLoading();
    }
    // Comes before the graphic is set up, because the graphic takes its range from
    // m_mediaClipModel and is then handed to the driver.
    initMediaController(model, clip);
    log.debug("Creating content graphic with mediaClipModel = " + (m_mediaClipModel ? m_mediaClipModel->uid() : std::string()));
    // The old graphic has to lose its listeners before the member is overwritten, as it could no
    // longer be reached afterwards.
    dropPreviewGraphic();
    m_previewGraphic = std::make_shared<ContentGraphic>(name);
    // The canvas does the drawing; the graphic supplies the play, stop and position notices that
    // onGraphicNotice passes on to it.
    for (const auto* notice : GRAPHIC_NOTICES)
        m_previewGraphic->addEventListener(*notice, this, &CompositeMediaPlayerController::onGraphicNotice);
    if (m_mediaClipModel)
        m_previewGraphic->updatePosition(m_mediaClipModel->inPoint(), m_mediaClipModel->outPoint());
    if (auto driver = controller()) {
        driver->setContentMedia(m_previewGraphic);
        setController(driver);
    }
    setProperties();

    auto slide = currentSlide();
    auto art = canvas();
    auto slides = std::dynamic_pointer_cast<timeline::IMovieSlideManager>(m_factory->slideManager());
    log.debug(std::string("Switching to player mode ? ") + (clip ? "false" : "true") + " on slide " + slide->uid());
    std::string layerName;
    std::string owner;
    // Without a clip the drawing plays in player mode on a layer named after the model, with no
    // owner. With a clip the layer bears the clip's uid, and the clip's layer id is passed as its
    // owner.
    if (!clip) {
        slide->switchToPlayerMode();
        layerName = model->uid();
    } else {
        slide->switchFromPlayerMode();
        layerName = clip->uid();
        owner = clip->layerId();
    }
    log.debug("Populating slide");
    // A layer is created once per name. Later previews find it in the map and only have its alpha
    // adjusted.
    if (!art->layersMap().count(layerName)) {
        // The flag keeps repeated previews from registering the same listener again.
        if (!m_listensForLayers) {
            slides->addEventListener(SerializationEvent::POPULATE_FINISHED, this, &CompositeMediaPlayerController::onLayerPopulated);
            m_listensForLayers = true;
        }
        // The preloader and the listener both have to be in place before createLayer, because
        // onLayerPopulated takes the preloader down and the layer might finish without delay.
        addPreloader();
        slides->createLayer(name, layerName, owner, false);
    } else {
        art->changeLayerAlpha(layerName);
    }
    // Looked up again because createLayer may just have added the layer. An absent or null entry
    // is skipped.
    if (auto layer = art->layersMap().find(layerName); layer != art->layersMap().end() && layer->second) {
        if (layer->second->useThumbnails()) {
            art->loadVideos(layerName);
        } else {
            for (const auto& video : art->getVideosFromLayer(layerName)) {
                auto videoController = video ? video->controller() : nullptr;
                // Only videos whose controller reports that its media was not found are switched
                // away from the override and the thumbnail; the others keep their settings.
                if (!videoController || !videoController->notFound())
                    continue;
                video->setOverrideVideo(false);
                if (auto shape = std::dynamic_pointer_cast<riaFramework::data::ShapeVideo>(video->shape()))
                    shape->setUseThumbnail(false);
            }
        }
    }
    art->showLayer(layerName);
    // Positions on the canvas count from the start of the clip, so 0 is its first moment whatever
    // the in point is.
    art->updateClipPosition(layerName, 0);
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::UPDATE_NO_MEDIA));
}

void CompositeMediaPlayerController::dropPreviewGraphic()
{
    if (!m_previewGraphic)
        return;
    for (const auto* notice : GRAPHIC_NOTICES)
        m_previewGraphic->removeEventListener(*notice, this, &CompositeMediaPlayerController::onGraphicNotice);
    // The driver is cleared only if it still holds this graphic; otherwise the media of a newer
    // preview would be taken away.
    if (auto driver = controller(); driver && driver->contentMedia() == m_previewGraphic)
        driver->setContentMedia(nullptr);
    m_previewGraphic.reset();
}

// Takes the preloader down before any test, so it disappears even if the finished layer is not the
// one wanted now.
void CompositeMediaPlayerController::onLayerPopulated(platform::core::Event& event)
{
    removePreloader();
    auto* populated = dynamic_cast<SerializationEvent*>(&event);
    auto art = canvas();
    if (!populated || !m_mediaClipModel || !art)
        return;
    auto drawing = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SVGModel>(
        m_mediaClipModel->logicalName());
    // The layer may bear the uid of the drawing or of the clip, depending on how previewDrawing
    // named it. Matching against the current clip keeps a late layer of an abandoned preview from
    // being shown.
    if ((drawing && populated->layer == drawing->uid()) || populated->layer == m_mediaClipModel->uid())
        art->showLayer(populated->layer);
}

void CompositeMediaPlayerController::onGraphicNotice(platform::core::Event& event)
{
    auto driver = controller();
    auto art = canvas();
    // Notices count only while the graphic is still the driver's media, so one left over from an
    // earlier preview cannot move the canvas.
    if (!m_mediaClipModel || !m_previewGraphic || !art || !driver || driver->contentMedia() != m_previewGraphic)
        return;
    const std::string layer = getGraphicLayerName(m_mediaClipModel);
    if (layer.empty())
        return;
    const std::string& type = event.type();
    if (type == CustomMediaEvent::MEDIA_PLAY)
        art->startClipPlayback(layer);
    else if (type == CustomMediaEvent::MEDIA_STOP || type == CustomMediaEvent::MEDIA_ENDED)
        art->stopClipPlayback(layer);
    // While playing, the canvas advances by itself, so positions are pushed only when the graphic
    // is at rest, for example after a seek. With an in point of 2000, a position of 3500 becomes
    // 1500. A position of 1000 gives -1000 and is raised to 0, and calculating in double is what
    // allows that negative step.
    if (!m_previewGraphic->playing()) {
        const double at = static_cast<double>(m_previewGraphic->position()) - m_mediaClipModel->inPoint();
        art->updateClipPosition(layer, std::max(at, 0.0));
    }
}

// Previews a video shape inside a drawing as if it were a timeline clip. The event has to carry
// the shape and its video model has to be known; otherwise the running preview is left alone.
void CompositeMediaPlayerController::onVideoClicked(platform::core::Event& event)
{
    auto* clicked = dynamic_cast<foundation::utils::BasicEvent*>(&event);
    auto shape = clicked ? clicked->detail().asNative<riaFramework::data::ShapeVideo>() : nullptr;
    if (!shape)
        return;
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::VideoModel>(shape->logicalName());
    if (!model)
        return;
    // A preview of another shape gives its values back first.
    cleanSVGVideo();
    // Stored only after cleanSVGVideo, which resets this member. The shape and its temporary clip
    // are kept together until the next cleanup.
    m_videoShape = shape;
    m_modelLocator->setActiveClip(nullptr);
    // With no current video, correctPosition also skips keyframe snapping, as there is no timeline
    // position to compare with.
    m_modelLocator->setCurrentVideo(nullptr);
    auto clip = std::make_shared<MediaClip>(model->logicalName(), platform::runtime::UID::create());
    // The duration has to cover the shape's out point: a model of 4000 with an out point of 5000
    // gives 5000.
    clip->setDuration(std::max<uint32_t>(model->duration(), shape->outPoint()));
    clip->setOutPoint(shape->outPoint());
    clip->setInPoint(shape->inPoint());
    clip->setMute(shape->mute());
    clip->setVolume(shape->volume());
    m_videoShapeMC = clip;
    // Guards the new clip while initPlayer runs, since that calls cleanSVGVideo. It is cleared
    // right afterwards so that the next preview can write the values back.
    m_videoShapeInitialized = true;
    initPlayer(model, clip);
    m_videoShapeInitialized = false;
}

// Ends the preview of a clicked shape by copying volume and mute from the temporary clip to the
// shape. In and out points need no copying, because changeTrimPoint writes them straight to the
// shape. A second call finds no clip and does nothing.
void CompositeMediaPlayerController::cleanSVGVideo()
{
    if (m_videoShapeInitialized || !m_videoShapeMC)
        return;
    if (m_videoShape) {
        m_videoShape->setVolume(m_videoShapeMC->volume());
        m_videoShape->setMute(m_videoShapeMC->mute());
    }
    m_videoShapeMC.reset();
    m_videoShape.reset();
}

void CompositeMediaPlayerController::onAfterSelectionChange(platform::core::Event& event)
{
    auto* change = dynamic_cast<riaFramework::events::SelectionEvent*>(&event);
    platform::core::Variant selection;
    // The list of views is copied into the payload, so a listener may keep it after the selection
    // event is gone. Without a new selection the payload stays empty.
    if (change && change->newSelection)
        selection = platform::core::Variant::native(
            std::make_shared<riaFramework::events::SelectionEvent::Views>(*change->newSelection));
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::UPDATE_SVG, selection));
}

void CompositeMediaPlayerController::onSlideChange(platform::core::Event&)
{
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::UPDATE_SVG));
}

// Gives an empty list when there is no slide, editor or selection manager, and drops selected
// items that are not shape views. The commands below take an empty list as nothing to do.
CompositeMediaPlayerController::Views CompositeMediaPlayerController::selectedViews() const
{
    Views views;
    auto slide = currentSlide();
    auto editor = slide ? slide->controller() : nullptr;
    auto selection = editor ? editor->selectionManager() : nullptr;
    if (!selection)
        return views;
    for (const auto& view : selection->selectedViews())
        if (auto shapeView = std::dynamic_pointer_cast<riaFramework::views::shapes::IShapeView>(view))
            views.push_back(shapeView);
    return views;
}

// Edits go through the factory's command manager. Without one the command is not executed at all.
void CompositeMediaPlayerController::invoke(const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command)
{
    if (auto history = m_factory ? m_factory->commandManager() : nullptr)
        history->invokeCommand(command);
}

void CompositeMediaPlayerController::arrange(const std::string& type, bool flip)
{
    Views views = selectedViews();
    // Flipping is limited to images, characters, groups and videos. In a mixed selection the other
    // shapes are left out, and if none remain no command is issued.
    if (flip)
        std::erase_if(views, [](const auto& view) {
            return !std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewImage>(view) &&
                   !std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewCharacter>(view) &&
                   !std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewGroup>(view) &&
                   !std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewVideo>(view);
        });
    if (views.empty())
        return;
    invoke(std::make_shared<riaFramework::commands::ArrangeObjectCommand>(views, type));
    if (!flip)
        return;
    // A flip changes the selected views beneath the transform tool, so its positions are updated
    // afterwards. Plain reordering returns before this point.
    auto slide = currentSlide();
    auto selection = slide && slide->controller() ? slide->controller()->selectionManager() : nullptr;
    if (auto tool = selection ? selection->transformTool() : nullptr)
        tool->updatePositions();
}

// Applies to the whole selection as one command. The notice follows the command, so listeners that
// read the shapes back find the new stroke.
void CompositeMediaPlayerController::updateBorder(const platform::core::Variant& on)
{
    const Views views = selectedViews();
    if (views.empty())
        return;
    using Stroke = riaFramework::commands::ChangeStrokeCommand;
    if (on.toBoolean())
        invoke(std::make_shared<Stroke>(views, 0, 1, 1));
    else
        invoke(std::make_shared<Stroke>(views, Stroke::NaN, 0));
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::UPDATE_SVG));
}

void CompositeMediaPlayerController::updateDropShadow(const platform::core::Variant& on)
{
    const Views views = selectedViews();
    if (views.empty())
        return;
    const int effect = on.toBoolean() ? riaFramework::enums::Effects::DROP_SHADOW : riaFramework::enums::Effects::NONE;
    // The command takes the effect as text, hence the conversion of the number. Switching the
    // shadow off is also a command, one that carries NONE.
    invoke(std::make_shared<riaFramework::commands::ChangeEffectsCommand>(views, std::to_string(effect)));
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::UPDATE_SVG));
}

void CompositeMediaPlayerController::snapToGrid(const platform::core::Variant& on)
{
    auto art = m_factory ? canvas() : nullptr;
    auto grid = art ? art->gridModel() : nullptr;
    if (!grid)
        return;
    // The setting is stored on the canvas's grid model even when there is no transform tool. If
    // there is one, it is given the same model, so dragging and the grid share one setting.
    grid->setSnapToGrid(on.toBoolean());
    auto slide = currentSlide();
    auto selection = slide && slide->controller() ? slide->controller()->selectionManager() : nullptr;
    if (auto tool = selection ? selection->transformTool() : nullptr)
        tool->setGridModel(grid);
}

void CompositeMediaPlayerController::gridLineType(const platform::core::Variant& name)
{
    auto art = m_factory ? canvas() : nullptr;
    if (!art)
        return;
    // Anything but a string counts as no type. The type is set first and then decides visibility:
    // a named type shows the grid, an empty one hides it through updateGridLine.
    const std::string type = name.isString() ? name.asString() : std::string();
    art->setGridType(type);
    updateGridLine(platform::core::Variant(!type.empty()));
}

// Changes visibility only; the grid type set earlier is not touched.
void CompositeMediaPlayerController::updateGridLine(const platform::core::Variant& on)
{
    auto art = m_factory ? canvas() : nullptr;
    if (!art)
        return;
    if (on.toBoolean())
        art->showGrid();
    else
        art->hideGrid();
}

}  // namespace applications::cinefold::views
