/*
 * Builds the player's parts and starts playback by running commands. The controller comes first,
 * since its context is given to the surface and the controls view before they become children;
 * layout then stacks the surface above the controls. Both play paths stop the preview streams and
 * then execute a command through the context's command manager.
 */
#include "gui/controls/MediaPlayer.h"

#include "foundation/utils/FullscreenUtil.h"
#include "gui/controls/MediaPlayerCommands.h"
#include "gui/controls/MediaPlayerConstants.h"

namespace gui::controls {

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::initializeController()
{
    // Lets createChildren() and play() call this in either order without replacing the controller
    // and its context.
    if (m_controller)
        return;
    auto controller = createController();
    controller->initialize();
    // Stored only after initialize() has returned, so a controller found in this field has been
    // initialized.
    m_controller = std::move(controller);
}

std::shared_ptr<MediaPlayerController> MediaPlayer::createController()
{
    return std::make_shared<MediaPlayerController>(this);
}

std::shared_ptr<platform::ui::UIComponent> MediaPlayer::mediaControllerViewerAsUIComponent() const
{
    return std::dynamic_pointer_cast<platform::ui::UIComponent>(m_mediaControllerViewer);
}

void MediaPlayer::createChildren()
{
    UIComponent::createChildren();
    initializeController();
    if (!m_mediaContainer)
        m_mediaContainer = createMediaContainer();
    if (m_mediaContainer) {
        m_mediaContainer->setContext(m_controller->context());
        m_mediaContainer->setMediaPlayer(this);
        if (auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(m_mediaContainer))
            addChild(display);
    }
    if (!m_mediaControllerViewer)
        m_mediaControllerViewer = createMediaControllerViewer();
    if (m_mediaControllerViewer) {
        m_mediaControllerViewer->setContext(m_controller->context());
        if (auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(m_mediaControllerViewer))
            addChild(display);
    }
}

void MediaPlayer::updateDisplayList(double width, double height)
{
    layoutContents(width, height);
}

void MediaPlayer::layoutContents(double width, double height)
{
    auto viewer = mediaControllerViewerAsUIComponent();
    // A hidden or absent view takes no room: with a height of 300 and a bar of 40 the surface gets
    // 260, without the bar all 300.
    const double bar = viewer && viewer->visible() ? viewer->getExplicitOrMeasuredHeight() : 0;
    auto surface = std::dynamic_pointer_cast<platform::ui::UIComponent>(m_mediaContainer);
    // While the surface sits under another parent its size is not this layout's business and is
    // left alone.
    if (surface && surface->parent() == this)
        surface->setActualSize(width, height - bar);
    if (viewer) {
        viewer->setActualSize(width, bar);
        viewer->setY(surface ? surface->height() : 0);
    }
}

void MediaPlayer::play()
{
    initializeController();
    // Comes before the command so that it cannot halt what the command starts.
    m_controller->stopPreview();
    m_controller->context()->commandManager().execute(MediaPlayerCommands::PLAY, MediaPlayerConstants::STATE_PLAY);
}

void MediaPlayer::onFullScreenClick(platform::core::Event&)
{
    m_controller->stopPreview();
    if (auto surface = std::dynamic_pointer_cast<platform::ui::UIComponent>(m_mediaContainer))
        foundation::utils::FullscreenUtil::showComponentInFullscreen(surface);
    m_controller->context()->commandManager().execute(
        MediaPlayerCommands::PLAY_FULLSCREEN, MediaPlayerConstants::STATE_PLAY);
}

}  // namespace gui::controls
