/*
 * Puts the shared sizes back to the same values the header gives them at start-up, so a default
 * changed in one place must be changed in both.
 */
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

namespace projects::cinefoldMobile::utils {

void LumacutCameraSettings::restoreDefaults()
{
    HEADER_HEIGHT = 80;
    HEADER_BUTTON_SIZE = 60;
    PROJECT_ITEM_WIDTH = 212;
    MENU_WIDTH = 220;
    MEDIA_PLAYER_ASPECT_RATIO = 16.0 / 9.0;
    PROJECT_INNER_BUTTON_HEIGHT = 100;
    WIZARD_BUTTON_WIDTH = 200;
    WIZARD_BUTTON_HEIGHT = 70;
    FORM_WIDTH = 600;
    MAX_TEXT_INPUT_WIDTH = 350;
    UPLOAD_PROGRESS_ITEM_HEIGHT = 60;
}

}  // namespace projects::cinefoldMobile::utils
