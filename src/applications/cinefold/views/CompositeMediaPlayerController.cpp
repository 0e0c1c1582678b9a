#include "applications/cinefold/views/CompositeMediaPlayerController.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/timeline/CinefoldFactory.h"
#include "applications/cinefold/timeline/MovieSlideManager.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "foundation/kernel/commands/CommandFactory.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/IMediaPlayer.h"
#include "gui/controls/MediaPlayerCommands.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/IContentUpdateable.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayObject.h"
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

namespace {
const std::string DRAWING = "content_drawing";
}

CompositeMediaPlayerController::CompositeMediaPlayerController(::gui::controls::IMediaPlayer* view)
    : SimpleCompositeMediaPlayerController(view)
{
}

CompositeMediaPlayerController::~CompositeMediaPlayerController()
{
    watchLock(nullptr);
}

std::vector<CompositeMediaPlayerController::CommandPtr> CompositeMediaPlayerController::commands()
{
    using Factory = foundation::kernel::commands::CommandFactory;
    auto list = SimpleCompositeMediaPlayerController::commands();
    using Self = CompositeMediaPlayerController;
    list.push_back(Factory::create(MediaPlayerCommands::CHANGE_IN_POINT, this, &Self::changeInPoint));
    list.push_back(Factory::create(MediaPlayerCommands::CHANGE_OUT_POINT, this, &Self::changeOutPoint));
    for (const auto* name : {&MediaPlayerCommands::BRING_FORWARD, &MediaPlayerCommands::SEND_BACKWARD,
             &MediaPlayerCommands::FLIP_VERTICAL, &MediaPlayerCommands::FLIP_HORIZONTAL})
        list.push_back(Factory::create(*name, this, &Self::canvasCommand));
    for (const auto* name : {&MediaPlayerCommands::UPDATE_BORDER, &MediaPlayerCommands::UPDATE_DROP_SHADOW,
             &MediaPlayerCommands::SNAP_TO_GRID, &MediaPlayerCommands::GRID_LINE_TYPE,
             &MediaPlayerCommands::UPDATE_GRID_LINE})
        list.push_back(Factory::create(*name, this, &Self::canvasSwitch));
    list.push_back(Factory::create(MediaPlayerCommands::ENABLE_PLAY, this, &Self::enablePlay));
    return list;
}

void CompositeMediaPlayerController::initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
    const kernel::content::MediaClipPtr& clip, bool, bool)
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
    hideSlideLayers();
    clearKeyframes();
    // Drawing clips play on the editor's slide canvas, which only a movie editor factory brings.
    if (!std::dynamic_pointer_cast<kernel::contentModels::SVGModel>(model))
        SimpleCompositeMediaPlayerController::initPlayer(model, clip);
    announceUpdate(model, clip);
    log.debug("Preview started");
}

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
    auto slides = std::dynamic_pointer_cast<timeline::MovieSlideManager>(m_factory->slideManager());
    auto slide = slides ? slides->currentSlide() : nullptr;
    if (!slide)
        return;
    if (auto canvas = slide->view())
        canvas->hideAllLayers();
    if (auto editor = slide->controller())
        if (auto selection = editor->selectionManager())
            selection->clearSelection();
}

void CompositeMediaPlayerController::stopPreview(bool pauseOnly)
{
    SimpleCompositeMediaPlayerController::stopPreview(pauseOnly);
}

void CompositeMediaPlayerController::clean(bool pauseOnly)
{
    m_context->setDontDispatchProgress(true);
    stopTimer();
    if (auto driver = controller())
        driver->stop();
    SimpleCompositeMediaPlayerController::clean(pauseOnly);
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

void CompositeMediaPlayerController::setVolume(double value)
{
    if (auto driver = controller())
        driver->setVolume(value);
}

void CompositeMediaPlayerController::applyEffects()
{
    if (!m_filterManager || !m_mediaClipModel)
        return;
    const std::string& name = m_mediaClipModel->logicalName();
    auto refresh = [this, &name](const kernel::content::IContentStreamPtr& stream) {
        auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(stream);
        if (display && stream->logicalName() == name)
            display->setFilters(
                m_filterManager->getFiltersFor(m_mediaClipModel, stream->position(), display->width(), display->height()));
    };
    refresh(m_previewVideo);
    refresh(m_previewImage);
}

int64_t CompositeMediaPlayerController::correctPosition(
    const kernel::content::MediaClipPtr& clip, int64_t position, int direction, bool snapToKeyframe)
{
    int64_t p = position;
    if (!clip)
        return p;
    if (const auto& video = m_modelLocator->currentVideo(); video && snapToKeyframe) {
        const int64_t previous = static_cast<int64_t>(m_modelLocator->markerPosition()) - video->startTime() + video->inPoint();
        p = kernel::syncronization::KeyframeManager::snapSeekValue(
            static_cast<uint32_t>(std::max<int64_t>(0, p)), static_cast<uint32_t>(std::max<int64_t>(0, previous)));
    }
    if (direction == -1)
        if (auto left = std::dynamic_pointer_cast<TransitionMediaClip>(clip->leftClip()))
            p = std::max<int64_t>(p, left->totalDuration());
    if (direction == 1 && clip->durationLimit())
        if (auto right = std::dynamic_pointer_cast<TransitionMediaClip>(clip->rightClip()))
            p = std::min<int64_t>(p, static_cast<int64_t>(clip->duration()) - right->totalDuration());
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
    const int64_t minimum = MediaClip::MINIMUM_DURATION;
    if (direction == -1)
        p = std::min<int64_t>(p, static_cast<int64_t>(clip->outPoint()) - minimum);
    else if (direction == 1)
        p = std::max<int64_t>(p, static_cast<int64_t>(clip->inPoint()) + minimum);
    return p;
}

int64_t CompositeMediaPlayerController::markerTimeIn(const MediaClip& clip) const
{
    return static_cast<int64_t>(m_modelLocator->markerPosition()) - clip.startTime() + clip.inPoint();
}

void CompositeMediaPlayerController::updateTrimmingButtons(const kernel::content::MediaClipPtr& clip, int64_t t)
{
    auto* layered = compositeContext();
    if (!layered || !clip)
        return;
    if (t == -1)
        t = markerTimeIn(*clip);
    if (t >= 0) {
        const int64_t in = clip->inPoint();
        const int64_t out = clip->outPoint();
        const int64_t minimum = MediaClip::MINIMUM_DURATION;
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

void CompositeMediaPlayerController::changeTrimPoint(bool inPoint)
{
    auto driver = controller();
    auto stream = driver ? driver->contentMedia() : nullptr;
    auto* layered = compositeContext();
    if (!stream || !m_mediaClipModel || !layered)
        return;
    const uint32_t t = stream->position();
    if (t == m_mediaClipModel->inPoint() || t == m_mediaClipModel->outPoint())
        return;
    // A stream takes a new in point; of the out points only an image stream's can be set.
    if (inPoint)
        stream->setInPoint(t);
    else if (auto image = std::dynamic_pointer_cast<kernel::content::NewContentImage>(stream))
        image->setOutPoint(t);
    layered->setInPointEnabled(false);
    layered->setOutPointEnabled(false);
    m_context->dispatchEvent(
        MediaClipEvent::make(inPoint ? MediaClipEvent::ON_IN_POINT_CHANGED : MediaClipEvent::ON_OUT_POINT_CHANGED, t));
    updateTrimPoints();
}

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
    if (smil && smil->isPlaying())
        return;
    auto clip = m_lockClip.lock();
    if (!clip)
        return;
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
        clip->logicalName());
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
    if (layered && layered->multipleLayersVisible() && m_context->model()) {
        auto clip = m_context->model();
        if (auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
                clip->logicalName()))
            initPlayer(model, clip);
    }
    SimpleCompositeMediaPlayerController::onChangePlayhead(event);
}

void CompositeMediaPlayerController::stopLoading()
{
    const auto loading = assetInstance().loadingLogicalName();
    SimpleCompositeMediaPlayerController::stopLoading();
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::REMOVE, loading ? *loading : std::string()));
    if (m_transitionManager)
        m_transitionManager->removeTransition();
}

void CompositeMediaPlayerController::setFactory(std::shared_ptr<timeline::CinefoldFactory> value)
{
    m_factory = std::move(value);
    if (!m_factory)
        return;
    if (auto slides = std::dynamic_pointer_cast<timeline::MovieSlideManager>(m_factory->slideManager())) {
        slides->createNewSlide();
        if (auto slide = slides->currentSlide())
            if (auto canvas = slide->view())
                if (auto background = canvas->backgroundShapeView())
                    background->setVisible(false);
    }
    setFilterManager(m_factory->filterManager());
    setTransitionManager(m_factory->transitionManager());
    m_imageManager->setTransitionManager(m_transitionManager);
}

}  // namespace applications::cinefold::views
