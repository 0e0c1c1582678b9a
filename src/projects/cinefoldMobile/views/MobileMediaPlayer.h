#pragma once

#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "gui/controls/MediaPlayer.h"

#include <memory>

namespace platform::ui {
class ClassFactory;
}
namespace applications::cinefold::views {
class CompositeMediaContainer;
}

namespace projects::cinefoldMobile::views {

class MobileMediaPlayerContext;

// The application's touch preview player: the layered surface with the touch controls lying over it, a
// logo in the no-media message, and sequence elements removed on the context's request.
class MobileMediaPlayer : public gui::controls::MediaPlayer, public applications::cinefold::views::ICompositeMediaPlayer {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::MobileMediaPlayer", gui::controls::MediaPlayer)
public:
    // The logo shown above the no-media caption.
    static const std::shared_ptr<platform::ui::ClassFactory>& NO_MEDIA_LOGO();

    MobileMediaPlayer();
    ~MobileMediaPlayer() override;

    // The controller, its context and overlay, then the context's "remove" and "updateNoMedia".
    void initializeController() override;

    void disableButtons() override {}
    void enablePlayButton() override {}
    void changeInPoint() override;
    void changeOutPoint() override;
    void setFactory(std::shared_ptr<applications::cinefold::timeline::ICinefoldFactory> value) override;

    std::shared_ptr<applications::cinefold::views::CompositeMediaContainer> compositeContainer() const;
    MobileMediaPlayerContext* mobileContext() const;

protected:
    std::shared_ptr<gui::controls::MediaPlayerController> createController() override;
    std::shared_ptr<gui::controls::IMediaContainer> createMediaContainer() override;
    std::shared_ptr<gui::controls::IMediaControllerViewer> createMediaControllerViewer() override;
    void layoutContents(double width, double height) override;

private:
    void onContainerCreated(platform::core::Event& event);
    void onRemove(platform::core::Event& event);
    void onUpdateNoMedia(platform::core::Event& event);

    std::weak_ptr<gui::controls::IMediaPlayerContext> m_watchedContext;
    std::weak_ptr<platform::ui::UIComponent> m_awaitedContainer;
};

}  // namespace projects::cinefoldMobile::views
