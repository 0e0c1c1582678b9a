#include "projects/cinefoldMobile/controllers/TrimPlayPauseImageController.h"

#include "gui/controls/IMediaPlayer.h"
#include "platform/ui/Skin.h"
#include "platform/ui/SkinnableComponent.h"

namespace projects::cinefoldMobile::controllers {

std::shared_ptr<platform::ui::UIComponent> TrimPlayPauseImageController::container() const
{
    auto* player = mediaPlayer();
    auto viewer = player ? std::dynamic_pointer_cast<platform::ui::SkinnableComponent>(player->mediaControllerViewerAsUIComponent())
                         : nullptr;
    return viewer ? viewer->skin() : nullptr;
}

}  // namespace projects::cinefoldMobile::controllers
