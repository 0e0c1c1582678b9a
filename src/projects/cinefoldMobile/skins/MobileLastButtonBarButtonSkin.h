#pragma once

#include "projects/cinefoldMobile/skins/MobileButtonBarButtonSkin.h"

namespace projects::cinefoldMobile::skins {

// The last tab of a button bar: its bottom line ends at its own right edge.
class MobileLastButtonBarButtonSkin : public MobileButtonBarButtonSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileLastButtonBarButtonSkin", MobileButtonBarButtonSkin)
public:
    MobileLastButtonBarButtonSkin() : MobileButtonBarButtonSkin(3, 0) {}
};

}  // namespace projects::cinefoldMobile::skins
