#pragma once

#include <memory>

namespace platform::ui {
class UIComponent;
}

namespace gui::controls {

class IMediaContainer;
class IMediaControllerViewer;
class IMediaPlayerController;

// The visual component of the single-clip player.
class IMediaPlayer {
public:
    virtual ~IMediaPlayer() = default;

    // Starts the current clip from its in point.
    virtual void play() = 0;
    virtual const std::shared_ptr<IMediaPlayerController>& controller() const = 0;
    virtual const std::shared_ptr<IMediaContainer>& mediaContainer() const = 0;
    virtual const std::shared_ptr<IMediaControllerViewer>& mediaControllerViewer() const = 0;
    virtual std::shared_ptr<platform::ui::UIComponent> mediaControllerViewerAsUIComponent() const = 0;
};

}  // namespace gui::controls
