#pragma once

#include "applications/cinefold/views/IPlayPauseImageController.h"

#include <memory>

namespace applications::cinefold::views {

// What a layered player's controller adds to the single-clip controller (gui::controls::MediaPlayerController,
// which its implementations extend): the play/pause overlay drawn over the player.
class ISimpleCompositeMediaPlayerController {
public:
    virtual ~ISimpleCompositeMediaPlayerController() = default;

    virtual IPlayPauseImageControllerPtr playPauseImageController() const = 0;
};

}  // namespace applications::cinefold::views
