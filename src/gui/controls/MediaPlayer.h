#pragma once

#include "gui/controls/IMediaContainer.h"
#include "gui/controls/IMediaControllerViewer.h"
#include "gui/controls/IMediaPlayer.h"
#include "gui/controls/MediaPlayerController.h"
#include "platform/ui/UIComponent.h"

#include <memory>

namespace gui::controls {

// The single-clip player: its controller, made first, and two children that share the controller's context:
// the media surface and, below it, the transport controls view. A concrete player supplies both children.
class MediaPlayer : public platform::ui::UIComponent, public virtual IMediaPlayer {
    PLATFORM_CLASS_NAME("gui.controls::MediaPlayer", platform::ui::UIComponent)
public:
    MediaPlayer();
    ~MediaPlayer() override;
    // Makes the controller (and its context); runs before anything else uses the player.
    virtual void initializeController();

    void play() override;
    const std::shared_ptr<IMediaPlayerController>& controller() const override { return m_controller; }
    const std::shared_ptr<IMediaContainer>& mediaContainer() const override { return m_mediaContainer; }
    void setMediaContainer(std::shared_ptr<IMediaContainer> container) { m_mediaContainer = std::move(container); }
    const std::shared_ptr<IMediaControllerViewer>& mediaControllerViewer() const override
    {
        return m_mediaControllerViewer;
    }
    void setMediaControllerViewer(std::shared_ptr<IMediaControllerViewer> viewer)
    {
        m_mediaControllerViewer = std::move(viewer);
    }
    std::shared_ptr<platform::ui::UIComponent> mediaControllerViewerAsUIComponent() const override;

protected:
    virtual std::shared_ptr<MediaPlayerController> createController();
    virtual std::shared_ptr<IMediaContainer> createMediaContainer() { return nullptr; }
    virtual std::shared_ptr<IMediaControllerViewer> createMediaControllerViewer() { return nullptr; }
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    virtual void layoutContents(double width, double height);
    // Shows the surface alone in full screen, then sets the play state.
    void onFullScreenClick(platform::core::Event& event);

    std::shared_ptr<IMediaPlayerController> m_controller;
    std::shared_ptr<IMediaContainer> m_mediaContainer;
    std::shared_ptr<IMediaControllerViewer> m_mediaControllerViewer;
};

}  // namespace gui::controls
