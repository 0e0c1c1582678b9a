#pragma once

#include "projects/cinefoldMobile/skins/MobileButtonBarButtonSkin.h"

namespace projects::cinefoldMobile::skins {

// The first tab of a button bar: its bottom line starts at its own left edge.
class MobileFirstButtonBarButtonSkin : public MobileButtonBarButtonSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileFirstButtonBarButtonSkin", MobileButtonBarButtonSkin)
public:
    MobileFirstButtonBarButtonSkin() : MobileButtonBarButtonSkin(0, 4) {}
};

}  // namespace projects::cinefoldMobile::skins
