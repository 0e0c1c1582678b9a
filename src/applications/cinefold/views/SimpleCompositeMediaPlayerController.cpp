/*
 * Drives the preview of one item in the layered player, with a separate path for still images.
 * initPlayer resets the overlay and keyframes, then sends image models through previewImageModel
 * and everything else to the base controller, and finally announces the update. The image path
 * settles the clip first, then finds or creates the image stream, starts its loading, and hands it
 * to the media controller and the context, whose notice brings it onto the surface. The previewed
 * image and the one still being waited for are tracked separately, because the wait can end while
 * the preview goes on.
 */
#include "applications/cinefold/views/SimpleCompositeMediaPlayerController.h"

#include "applications/cinefold/controllers/PlayPauseImageController.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/transitions/TransitionRegistry.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "gui/controls/IMediaPlayer.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/DisplayObject.h"

namespace applications::cinefold::views {

using ::gui::controls::MediaPlayerConstants;
using ::gui::controls::MediaPlayerEvent;
using kernel::content::NewContentImage;
using kernel::syncronization::KeyframeManager;

SimpleCompositeMediaPlayerController::SimpleCompositeMediaPlayerController(::gui::controls::IMediaPlayer* view)
    : MediaPlayerController(view),
      m_modelLocator(&data::ModelLocator::getInstance()),
      m_imageManager(managers::ImageManager::sharedInstance())
{
}

SimpleCompositeMediaPlayerController::~SimpleCompositeMediaPlayerController()
{
    // The awaited image may outlive this controller and would still call it when loading ends.
    stopWaitingForImage();
}

void SimpleCompositeMediaPlayerController::initialize()
{
    MediaPlayerController::initialize();
    // The factory method is virtual, so it is called here; a call from the constructor would not
    // reach a derived class's override.
    m_playPauseImageController = createPlayPauseImageController(m_view);
}

gui::controls::IMediaPlayerContextPtr SimpleCompositeMediaPlayerController::createContext()
{
    return std::make_shared<CompositeMediaPlayerContext>();
}

IPlayPauseImageControllerPtr SimpleCompositeMediaPlayerController::createPlayPauseImageController(
    ::gui::controls::IMediaPlayer* view)
{
    return std::make_shared<controllers::PlayPauseImageController>(view);
}

CompositeMediaPlayerContext* SimpleCompositeMediaPlayerController::compositeContext() const
{
    // Null when there is no context or a derived class created another kind, so callers test the
    // result.
    return dynamic_cast<CompositeMediaPlayerContext*>(m_context.get());
}

void SimpleCompositeMediaPlayerController::clearKeyframes()
{
    // These are static values shared by all players, so keyframes of the previous media would
    // otherwise carry over to the next one.
    KeyframeManager::times.reset();
    KeyframeManager::isLoopable = false;
}

void SimpleCompositeMediaPlayerController::announceUpdate(
    const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model, const kernel::content::MediaClipPtr& clip)
{
    using platform::core::Variant;
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::UPDATE,
        Variant::object({{"model", model ? Variant::native(model) : Variant(nullptr)},
            {"clip", clip ? Variant::native(clip) : Variant(nullptr)}})));
    // The name is stored after the dispatch, so a handler run by that notice still reads the
    // previous stream's name. A null model stores an empty name.
    if (auto* layered = compositeContext())
        layered->setOldStreamLogicalName(model ? model->logicalName() : std::string());
}

void SimpleCompositeMediaPlayerController::initPlayer(
    const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model, const kernel::content::MediaClipPtr& clip,
    bool, bool stopOtherLoads)
{
    if (m_playPauseImageController)
        m_playPauseImageController->setUsePlayPauseImage(usePlayPause());
    m_context->setUsePreloader(false);
    clearKeyframes();
    // The cast also fails for a null model, which therefore goes to the base controller;
    // previewImageModel relies on this and uses the model unchecked.
    if (std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model))
        previewImageModel(model, clip, stopOtherLoads);
    else
        MediaPlayerController::initPlayer(model, clip);
    announceUpdate(model, clip);
}

void SimpleCompositeMediaPlayerController::previewImageModel(
    const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model, const kernel::content::MediaClipPtr& clip,
    bool stopOtherLoads)
{
    const std::string& name = model->logicalName();
    // Only a load of a different asset is stopped. While "a" is loading, previewing "b" stops it,
    // but previewing "a" lets it run on.
    if (assetInstance().isLoading() && stopOtherLoads) {
        auto loading = assetInstance().loadingLogicalName();
        if (loading && *loading != name)
            stopLoading();
    }
    // Must come before the new image is stored: it stops the preview through m_previewImage, which
    // still holds the previous image, and it sets the clip that the steps below read.
    initMediaController(model, clip);

    auto surface = m_view ? std::dynamic_pointer_cast<ICompositeMediaContainer>(m_view->mediaContainer()) : nullptr;
    kernel::content::NewContentImagePtr image;
    // An image already on the surface under this name is used again, so one that has been
    // initialized needs no second load.
    if (surface)
        image = std::dynamic_pointer_cast<NewContentImage>(surface->getSeqElement(name));
    if (!image) {
        image = std::make_shared<NewContentImage>(name);
        if (surface)
            surface->addSeqElement(image);
    }
    // Without this, an earlier image finishing late would take down the preloader that now belongs
    // to the new one.
    stopWaitingForImage();
    m_previewImage = image;
    if (!image->isInitialized()) {
        addPreloader();
        m_awaitedImage = image;
        // The listener is added before loading starts, so a load that completes at once is still
        // noticed.
        image->addEventListener(managers::ImageManager::ASSET_LOADED, this, &SimpleCompositeMediaPlayerController::onImageLoaded);
        const auto bounds = m_view && m_view->mediaContainer() ? m_view->mediaContainer()->correctBounds()
                                                               : platform::display::geom::Rectangle();
        m_imageManager->loadAssetToImage(image, bounds.width, bounds.height);
    }
    if (m_mediaClipModel)
        image->updatePosition(m_mediaClipModel->inPoint(), m_mediaClipModel->outPoint());
    // Tests the parameter and not m_mediaClipModel, which initMediaController fills even when no
    // clip was passed; such previews get no filters.
    if (clip && m_filterManager)
        image->setFilters(m_filterManager->getActiveFiltersFor(m_mediaClipModel, image->position(), image->width(), image->height()));
    // Transitions are off while the new media and its properties are set. A return added before
    // the matching call below would leave them off.
    if (m_transitionManager)
        m_transitionManager->setIsActive(false);
    if (auto driver = controller()) {
        driver->setContentMedia(image);
        setController(driver);
    }
    setProperties();
    if (m_transitionManager)
        m_transitionManager->setIsActive(true);
    if (auto* layered = compositeContext())
        layered->setImage(image);

    auto transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(m_mediaClipModel);
    if (m_transitionManager && transition) {
        if (!clip) {
            m_transitionManager->previewTransition(transition);
        } else {
            // Converts the marker from timeline time to time within the transition's media. With
            // the marker at 5000, a start of 4000 and an in point of 500, t is 1500, which is
            // applied if the total duration is at least 1500. A t of exactly 0 applies nothing,
            // while the very end still counts.
            const double t = static_cast<double>(m_modelLocator->markerPosition()) - transition->startTime() +
                             transition->inPoint();
            if (t > 0 && t <= transition->totalDuration())
                m_transitionManager->applyTransition(transition, t, false);
        }
    }
}

void SimpleCompositeMediaPlayerController::onImageLoaded(platform::core::Event&)
{
    stopWaitingForImage();
    removePreloader();
}

void SimpleCompositeMediaPlayerController::stopWaitingForImage()
{
    // The weak pointer keeps no image alive just for this wait; if the image is gone, its listener
    // went with it.
    if (auto image = m_awaitedImage.lock())
        image->removeEventListener(
            managers::ImageManager::ASSET_LOADED, this, &SimpleCompositeMediaPlayerController::onImageLoaded);
    m_awaitedImage.reset();
}

void SimpleCompositeMediaPlayerController::initMediaController(
    const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model, const kernel::content::MediaClipPtr& clip)
{
    stopPreview();
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::REMOVE_PREVIEW));
    m_context->setDontDispatchProgress(!clip);
    if (clip) {
        // A given clip is used as it is; the rest of the method builds a stand-alone clip for a
        // model previewed without one.
        m_context->setCurrentState(MediaPlayerConstants::ADVANCED);
        setMediaClipModel(clip);
        return;
    }
    if (m_mediaClipModel)
        setMediaClipModel(nullptr);
    auto image = std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model);
    if (image && !image->transition().empty()) {
        auto transitionClip = std::make_shared<kernel::transitions::TransitionMediaClip>(model->logicalName());
        transitionClip->setDuration(kernel::transitions::TransitionMediaClip::DEFAULT_DURATION);
        const auto& registry = transitions::TransitionRegistry::instance();
        // A transition name containing "swf" anywhere is looked up under the model's logical name
        // instead. For example, "wipe.swf" uses the logical name, while "fade" is looked up as
        // "fade".
        const bool animated = image->transition().find("swf") != std::string::npos;
        transitionClip->setTransition(registry.getTransition(animated ? transitionClip->logicalName() : image->transition()));
        setMediaClipModel(transitionClip);
    } else {
        setMediaClipModel(std::make_shared<kernel::content::MediaClip>(model->logicalName()));
    }
    // The PREVIEW state survives; any other, such as ADVANCED left by an earlier clip, returns to
    // NORMAL.
    if (m_context->currentState() != MediaPlayerConstants::PREVIEW)
        m_context->setCurrentState(MediaPlayerConstants::NORMAL);
    clearKeyframes();
}

void SimpleCompositeMediaPlayerController::stopPreview(bool pauseOnly)
{
    MediaPlayerController::stopPreview(pauseOnly);
    // The image is stopped even when pauseOnly is set, since only the base call looks at that
    // flag.
    if (m_previewImage)
        m_previewImage->stop();
}

void SimpleCompositeMediaPlayerController::clean(bool pauseOnly)
{
    MediaPlayerController::clean(pauseOnly);
    if (m_playPauseImageController)
        m_playPauseImageController->clean();
    // Writing null makes the context announce the change, and a surface listening for it takes its
    // image down; resetting m_previewImage alone would leave the picture showing.
    if (auto* layered = compositeContext())
        layered->setImage(nullptr);
    stopWaitingForImage();
    m_previewImage.reset();
}

void SimpleCompositeMediaPlayerController::onMultipleLayersChanged(platform::core::Event& event)
{
    auto* notice = dynamic_cast<MediaPlayerEvent*>(&event);
    // Only a true value acts. When it turns false the overlay stays down until something such as
    // the next initPlayer sets it again.
    if (notice && notice->object.toBoolean() && m_playPauseImageController)
        m_playPauseImageController->setUsePlayPauseImage(false);
}

}  // namespace applications::cinefold::views
