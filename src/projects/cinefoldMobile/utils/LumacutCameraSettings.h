#pragma once

#include "platform/core/ClassName.h"

namespace projects::cinefoldMobile::utils {

// The application's layout sizes, in layout pixels. The root raises some of them on 320 dpi screens
// before any screen or form is made; nothing changes them later.
class LumacutCameraSettings {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.utils::LumacutCameraSettings")
public:
    static inline double HEADER_HEIGHT = 80;
    static inline double HEADER_BUTTON_SIZE = 60;
    static inline double PROJECT_ITEM_WIDTH = 212;
    static inline double MENU_WIDTH = 220;
    static inline double MEDIA_PLAYER_ASPECT_RATIO = 16.0 / 9.0;
    static inline double PROJECT_INNER_BUTTON_HEIGHT = 100;
    static inline double WIZARD_BUTTON_WIDTH = 200;
    static inline double WIZARD_BUTTON_HEIGHT = 70;
    static inline double FORM_WIDTH = 600;
    static inline double MAX_TEXT_INPUT_WIDTH = 350;
    static inline double UPLOAD_PROGRESS_ITEM_HEIGHT = 60;

    // Puts every size back to its default (the sizes of every density class but 320 dpi).
    static void restoreDefaults();

    LumacutCameraSettings() = delete;
};

}  // namespace projects::cinefoldMobile::utils
