/*
 * Drives one player from the screen's life cycle and from events of the context. Creation and
 * arrival on the stage lead through showWhenSized to onShow and previewMedia, which finds the
 * model of the active clip, registers its asset if needed and starts the controller. A player
 * without a size postpones this until the resize of its container has fitted it. The "clean" and
 * "fileValid" events lead to cleanup, which undoes the preview. Subclasses must supply the player
 * through setMediaPlayer before anything can be shown.
 */
#include "projects/cinefoldMobile/views/PreviewViewBase.h"

#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/views/SimpleCompositeMediaPlayerController.h"
// After the player headers, which name ::gui unqualified inside applications::cinefold.
#include "applications/cinefold/gui/Settings.h"
#include "gui/controls/MediaPlayer.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/ui/SkinnableComponent.h"
#include "projects/cinefoldMobile/events/PreviewEvent.h"

namespace projects::cinefoldMobile::views {

using platform::display::DisplayObject;
using platform::ui::UIComponent;

PreviewViewBase::PreviewViewBase()
    : m_assetManager(kernel::assets::AssetManager::sharedInstance())
    , m_modelLocator(&applications::cinefold::data::ModelLocator::getInstance())
{
    addEventListener(UIComponent::CREATED, this, &PreviewViewBase::onCreated);
    addEventListener(DisplayObject::ENTERED_STAGE, this, &PreviewViewBase::onEnteredStage);
    addEventListener(DisplayObject::LEFT_STAGE, this, &PreviewViewBase::onLeftStage);
}

// Each listener is bound to this object, so all are removed here. The container and the context
// are held weakly and may already be gone, in which case there is nothing to remove.
PreviewViewBase::~PreviewViewBase()
{
    removeEventListener(UIComponent::CREATED, this, &PreviewViewBase::onCreated);
    removeEventListener(DisplayObject::ENTERED_STAGE, this, &PreviewViewBase::onEnteredStage);
    removeEventListener(DisplayObject::LEFT_STAGE, this, &PreviewViewBase::onLeftStage);
    if (auto group = m_playerContainer.lock())
        group->removeEventListener(UIComponent::RESIZE, this, &PreviewViewBase::onContainerResize);
    if (auto context = m_watchedContext.lock()) {
        context->removeEventListener(events::PreviewEvent::CLEAN, this, &PreviewViewBase::onClean);
        context->removeEventListener(application::fileUploader::events::FileUploadEvent::FILE_VALID, this,
            &PreviewViewBase::onFileValid);
    }
}

void PreviewViewBase::onContextInitialized(platform::core::Event* notice)
{
    CustomNavigatorContent::onContextInitialized(notice);
    auto context = cmsContext();
    // With no context there is nothing to listen to, and m_watchedContext stays as it was.
    if (!context)
        return;
    context->addEventListener(events::PreviewEvent::CLEAN, this, &PreviewViewBase::onClean);
    context->addEventListener(application::fileUploader::events::FileUploadEvent::FILE_VALID, this,
        &PreviewViewBase::onFileValid);
    // Remembered so that the destructor unsubscribes from this same context, without keeping it
    // alive.
    m_watchedContext = context;
}

void PreviewViewBase::onCreated(platform::core::Event& event)
{
    showWhenSized(&event);
}

void PreviewViewBase::showWhenSized(platform::core::Event* event)
{
    // A screen made hidden in its slot is created and shown before the layout gives the player its size;
    // a picture loaded into a box of no size would stay empty, so the showing waits for the size.
    if (m_mediaPlayer && (m_mediaPlayer->width() <= 0 || m_mediaPlayer->height() <= 0)) {
        // onMediaPlayerContainerResize looks at this flag after fitting the player and tries
        // again.
        m_showPending = true;
        return;
    }
    // Cleared before onShow, so later resizes only refit the player and do not show the clip
    // again.
    m_showPending = false;
    onShow(event);
}

void PreviewViewBase::onEnteredStage(platform::core::Event& event)
{
    // Only the screen's own arrival, not that of a child added later.
    if (event.target() == static_cast<platform::core::IEventDispatcher*>(this))
        showWhenSized(&event);
}

// A child's departure is ignored, as its arrival is. onHide does nothing unless a subclass
// overrides it.
void PreviewViewBase::onLeftStage(platform::core::Event& event)
{
    if (event.target() == static_cast<platform::core::IEventDispatcher*>(this))
        onHide(event);
}

void PreviewViewBase::onClean(platform::core::Event&)
{
    // The call is virtual, so a subclass's cleanup runs too although the listener is registered
    // here.
    cleanup();
}

void PreviewViewBase::onFileValid(platform::core::Event& event)
{
    onUploadFileValid(event);
}

// The event is null when a postponed showing comes from a resize, so overrides must not rely on
// it. Without an active clip nothing is shown and nothing stays pending.
void PreviewViewBase::onShow(platform::core::Event*)
{
    if (m_mediaPlayer && m_modelLocator->activeClip())
        previewMedia();
}

// By default a newly validated file empties the player; a screen that should keep its clip
// overrides this.
void PreviewViewBase::onUploadFileValid(platform::core::Event&)
{
    cleanup();
}

void PreviewViewBase::previewMedia()
{
    const auto clip = m_modelLocator->activeClip();
    if (!clip || !m_mediaPlayer)
        return;
    const auto& controller = m_mediaPlayer->controller();
    if (!controller || (controller->context() && controller->context()->model() == clip))
        return;
    // The clip only points to its media by logical name; the model behind that name is what the
    // controller plays. If none is found, the player is left as it is.
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
        clip->logicalName());
    if (!model)
        return;
    // A model made from a device file has no asset record yet; its media address is where it loads from.
    if (!m_assetManager->getAssetFromCache(model->logicalName()) && !model->mediaURL().empty())
        m_assetManager->addAssetWithParams(model->logicalName(), model->mediaURL(), model->contentType());
    // Set before initPlayer, so that it already holds when the clip starts to load.
    controller->context()->setUsePreloader(false);
    controller->initPlayer(model, clip);
    // Only a controller of the layered kind has this overlay; with others the step is skipped.
    if (auto* layered = dynamic_cast<applications::cinefold::views::SimpleCompositeMediaPlayerController*>(controller.get()))
        if (auto overlay = layered->playPauseImageController())
            overlay->setUsePlayPauseImage(true);
    refreshControls();
}

void PreviewViewBase::cleanup()
{
    if (!m_mediaPlayer || !m_mediaPlayer->controller())
        return;
    const auto& controller = m_mediaPlayer->controller();
    // The stream is stopped first, while the controller still has its driver and before the asset
    // is cleared.
    if (auto driver = controller->controller())
        if (const auto& stream = driver->contentMedia())
            stream->stop(true);
    // The clip has to be read before clean() empties the controller. Its asset is filed under the
    // logical name, but its object under the uid, so each is released by its own key.
    if (const auto clip = controller->mediaClipModel()) {
        m_assetManager->clearAsset(clip->logicalName());
        kernel::dataModel::ObjectFactory::removeObject(clip->uid());
    }
    controller->clean();
    refreshControls();
    // Released objects free their memory at once; there is no collector to ask.
}

// Makes the skin of the control bar update itself after the clip has changed. m_mediaPlayer must
// not be null; both callers have checked it.
void PreviewViewBase::refreshControls()
{
    auto viewer = std::dynamic_pointer_cast<platform::ui::SkinnableComponent>(m_mediaPlayer->mediaControllerViewerAsUIComponent());
    if (viewer && viewer->skin())
        viewer->skin()->invalidateProperties();
}

void PreviewViewBase::onMediaPlayerContainerResize(platform::core::Event*)
{
    if (!m_mediaPlayer)
        return;
    auto* parent = dynamic_cast<UIComponent*>(m_mediaPlayer->parent());
    if (!parent)
        return;
    const double w = parent->width();
    const double h = parent->height();
    const double ratio = playerAspectRatio();
    if (h <= 0 || ratio <= 0)
        return;
    // The tighter side decides. With a ratio of 1.5, a parent of 600 by 300 is too wide, so the
    // player becomes 450 by 300; a parent of 300 by 300 is too narrow, so it becomes 300 by 200.
    // The height was checked above, which keeps the division from failing.
    if (w / h > ratio) {
        m_mediaPlayer->setHeight(h);
        m_mediaPlayer->setWidth(h * ratio);
    } else {
        m_mediaPlayer->setWidth(w);
        m_mediaPlayer->setHeight(w / ratio);
    }
    // The player has just been given a size, so a showing that waited for it can go ahead; if the
    // width is still zero, it goes on waiting.
    if (m_showPending)
        showWhenSized(nullptr);
}

void PreviewViewBase::watchMediaPlayerContainer(const std::shared_ptr<UIComponent>& group)
{
    // The former group is released first, so only one container at a time can resize the player. A
    // null group therefore just ends the watching.
    if (auto old = m_playerContainer.lock())
        old->removeEventListener(UIComponent::RESIZE, this, &PreviewViewBase::onContainerResize);
    m_playerContainer = group;
    if (!group)
        return;
    group->addEventListener(UIComponent::RESIZE, this, &PreviewViewBase::onContainerResize);
    // A group sized already announces no resize until its size changes.
    if (group->width() > 0 && group->height() > 0)
        onMediaPlayerContainerResize();
}

void PreviewViewBase::onContainerResize(platform::core::Event& event)
{
    onMediaPlayerContainerResize(&event);
}

// Width divided by height. An override that gives zero or less turns the fitting off.
double PreviewViewBase::playerAspectRatio() const
{
    using applications::cinefold::gui::Settings;
    return Settings::MEDIA_PLAYER_WIDTH / Settings::MEDIA_PLAYER_HEIGHT;
}

}  // namespace projects::cinefoldMobile::views
