/*
 * Builds the touch player from its own controller, layered container and overlay viewer, and links
 * them by events. The container reports its creation, upon which the logo goes into its message;
 * the context names elements to remove and asks for a fresh no-media check. setFactory() hands the
 * timeline's factory to the controller, the container and the transition manager, creating the
 * controller first if need be. The objects listened to are also held weakly, so that the
 * destructor can unhook from those still alive without prolonging their lives.
 */
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"

#include "applications/cinefold/managers/TransitionManager.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/ICompositeMediaPlayerController.h"
#include "gui/controls/MediaPlayerCommands.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayerContext.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayerController.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayerControllerViewer.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/views/ArtCanvas.h"

namespace projects::cinefoldMobile::views {

using applications::cinefold::views::CompositeMediaContainer;
using gui::controls::MediaPlayerEvent;
using platform::ui::UIComponent;

namespace {

// A film frame with a play mark, white on clear.
std::shared_ptr<platform::display::BitmapData> drawLogo()
{
    // The outline spans 2 to 94 across and 2 to 62 down, which leaves room for the 3-wide line
    // inside the 96 by 64 bitmap.
    constexpr double W = 96, H = 64;
    platform::display::Shape shape;
    auto& pen = shape.graphics();
    pen.lineStyle(3, 0xFFFFFF, 0.8);
    pen.drawRoundRect(2, 2, W - 4, H - 4, 10, 10);
    pen.lineStyle();
    pen.beginFill(0xFFFFFF, 0.8);
    // Six holes per edge, at x = 10, 24, 38, 52, 66 and 80; the last ends at 87, short of the
    // outline's right side at 94.
    for (double x = 10; x < W - 10; x += 14) {
        pen.drawRect(x, 7, 7, 5);
        pen.drawRect(x, H - 12, 7, 5);
    }
    // The play mark is a triangle with corners (39, 20), (61, 32) and (39, 44), closed by the
    // return to the first.
    pen.moveTo(W / 2 - 9, H / 2 - 12);
    pen.lineTo(W / 2 + 13, H / 2);
    pen.lineTo(W / 2 - 9, H / 2 + 12);
    pen.lineTo(W / 2 - 9, H / 2 - 12);
    pen.endFill();
    auto pixels = platform::display::BitmapData::create(static_cast<int>(W), static_cast<int>(H), true, 0x00000000);
    pixels->draw(shape);
    return pixels;
}

}  // namespace

const std::shared_ptr<platform::ui::ClassFactory>& MobileMediaPlayer::NO_MEDIA_LOGO()
{
    // Drawn on the first call and kept until the program ends, so all players share one picture.
    static const auto logo = platform::ui::ClassFactory::picture("noMediaLogo", drawLogo());
    return logo;
}

MobileMediaPlayer::MobileMediaPlayer() = default;

MobileMediaPlayer::~MobileMediaPlayer()
{
    if (auto context = m_watchedContext.lock()) {
        context->removeEventListener(MediaPlayerEvent::REMOVE, this, &MobileMediaPlayer::onRemove);
        context->removeEventListener(MediaPlayerEvent::UPDATE_NO_MEDIA, this, &MobileMediaPlayer::onUpdateNoMedia);
    }
    if (auto container = m_awaitedContainer.lock())
        container->removeEventListener(UIComponent::CREATED, this, &MobileMediaPlayer::onContainerCreated);
}

void MobileMediaPlayer::initializeController()
{
    // setFactory() calls this method too; without the check a second call would add both listeners
    // again.
    if (m_controller)
        return;
    MediaPlayer::initializeController();
    auto context = m_controller->context();
    context->addEventListener(MediaPlayerEvent::REMOVE, this, &MobileMediaPlayer::onRemove);
    context->addEventListener(MediaPlayerEvent::UPDATE_NO_MEDIA, this, &MobileMediaPlayer::onUpdateNoMedia);
    m_watchedContext = context;
}

std::shared_ptr<gui::controls::MediaPlayerController> MobileMediaPlayer::createController()
{
    return std::make_shared<MobileMediaPlayerController>(this);
}

std::shared_ptr<gui::controls::IMediaContainer> MobileMediaPlayer::createMediaContainer()
{
    auto container = std::make_shared<CompositeMediaContainer>();
    // The logo is added on CREATED; m_awaitedContainer lets the destructor drop the listener if
    // that event never comes.
    container->addEventListener(UIComponent::CREATED, this, &MobileMediaPlayer::onContainerCreated);
    m_awaitedContainer = container;
    return container;
}

std::shared_ptr<gui::controls::IMediaControllerViewer> MobileMediaPlayer::createMediaControllerViewer()
{
    return std::make_shared<MobileMediaPlayerControllerViewer>();
}

std::shared_ptr<CompositeMediaContainer> MobileMediaPlayer::compositeContainer() const
{
    return std::dynamic_pointer_cast<CompositeMediaContainer>(m_mediaContainer);
}

MobileMediaPlayerContext* MobileMediaPlayer::mobileContext() const
{
    // Null until there is a controller, so callers must check; the pointer is borrowed and lives
    // no longer than the controller's context.
    return m_controller ? dynamic_cast<MobileMediaPlayerContext*>(m_controller->context().get()) : nullptr;
}

void MobileMediaPlayer::layoutContents(double width, double height)
{
    if (auto surface = std::dynamic_pointer_cast<UIComponent>(m_mediaContainer))
        surface->setActualSize(width, height);
    // Both parts get the full area: at 640 by 360 the viewer covers the whole picture instead of
    // taking a strip below it.
    if (auto viewer = mediaControllerViewerAsUIComponent()) {
        viewer->setActualSize(width, height);
        viewer->setY(0);
    }
}

void MobileMediaPlayer::onContainerCreated(platform::core::Event&)
{
    auto container = compositeContainer();
    if (!container)
        return;
    // Dropped after one use, since a second CREATED would add another logo.
    container->removeEventListener(UIComponent::CREATED, this, &MobileMediaPlayer::onContainerCreated);
    m_awaitedContainer.reset();
    auto logo = std::make_shared<platform::ui::Image>();
    logo->setSource(NO_MEDIA_LOGO());
    if (const auto& message = container->message())
        message->addElementAt(logo, 0);
}

void MobileMediaPlayer::onRemove(platform::core::Event& event)
{
    auto* notice = dynamic_cast<MediaPlayerEvent*>(&event);
    auto container = compositeContainer();
    if (!notice || !container)
        return;
    // The notice carries the element's logical name, as the controller's fireRemove() sends it; a
    // name with no element is ignored.
    const std::string name = notice->object.toString();
    if (container->getSeqElement(name))
        container->removeElement(name);
}

void MobileMediaPlayer::onUpdateNoMedia(platform::core::Event&)
{
    if (m_mediaContainer)
        m_mediaContainer->checkForNoMedia();
}

void MobileMediaPlayer::changeInPoint()
{
    auto* context = mobileContext();
    // Splitting is off until setSplitEnabled(true), so a call before that runs no command.
    if (context && context->splitEnabled())
        context->commandManager().execute(gui::controls::MediaPlayerCommands::CHANGE_IN_POINT);
}

void MobileMediaPlayer::changeOutPoint()
{
    auto* context = mobileContext();
    if (context && context->splitEnabled())
        context->commandManager().execute(gui::controls::MediaPlayerCommands::CHANGE_OUT_POINT);
}

void MobileMediaPlayer::setFactory(std::shared_ptr<applications::cinefold::timeline::ICinefoldFactory> value)
{
    initializeController();
    // The controller is given a null factory as well, while the container and the transition
    // manager are then left as they were.
    if (auto* layered = dynamic_cast<applications::cinefold::views::ICompositeMediaPlayerController*>(m_controller.get()))
        layered->setFactory(value);
    auto container = compositeContainer();
    if (!value || !container)
        return;
    // Without a movie slide manager or a current slide only this step is skipped; the container
    // still gets the factory.
    if (auto slides = std::dynamic_pointer_cast<applications::cinefold::timeline::IMovieSlideManager>(value->slideManager()))
        if (auto slide = slides->currentSlide())
            container->addCanvasItem(slide->view());
    container->setFactory(value);
    // The layered player's transition player draws on this surface with the factory's filters.
    if (auto transitions = std::dynamic_pointer_cast<applications::cinefold::managers::TransitionManager>(value->transitionManager())) {
        transitions->setMediaContainer(container);
        transitions->setFilterManager(value->filterManager());
    }
}

}  // namespace projects::cinefoldMobile::views
