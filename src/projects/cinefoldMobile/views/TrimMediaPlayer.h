#pragma once

#include "gui/controls/MediaPlayer.h"

#include <memory>

namespace projects::cinefoldMobile::views {

class TrimMediaPlayerController;

// The trim player: the simple layered surface with the controls lying over it, drawn by the base skin,
// whose in and out handles trim the clip.
class TrimMediaPlayer : public gui::controls::MediaPlayer {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::TrimMediaPlayer", gui::controls::MediaPlayer)
public:
    TrimMediaPlayer() = default;

    TrimMediaPlayerController* trimController() const;

protected:
    // The newer-platform controller on device platforms of major version 4 and above.
    std::shared_ptr<gui::controls::MediaPlayerController> createController() override;
    std::shared_ptr<gui::controls::IMediaContainer> createMediaContainer() override;
    std::shared_ptr<gui::controls::IMediaControllerViewer> createMediaControllerViewer() override;
    void layoutContents(double width, double height) override;
};

}  // namespace projects::cinefoldMobile::views
