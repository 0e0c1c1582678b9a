#pragma once

#include "applications/cinefold/controllers/MobilePlayPauseImageController.h"

namespace projects::cinefoldMobile::controllers {

// The trim player's play/pause overlay: the touch overlay placed in the skin of the player's controls
// instead of the media surface.
class TrimPlayPauseImageController : public applications::cinefold::controllers::MobilePlayPauseImageController {
public:
    explicit TrimPlayPauseImageController(gui::controls::IMediaPlayer* mediaPlayer)
        : MobilePlayPauseImageController(mediaPlayer)
    {
    }

protected:
    std::shared_ptr<platform::ui::UIComponent> container() const override;
};

}  // namespace projects::cinefoldMobile::controllers
