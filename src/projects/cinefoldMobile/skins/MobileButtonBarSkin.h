#pragma once

#include "platform/ui/ButtonBarSkin.h"

#include <memory>

namespace platform::ui {
class ClassFactory;
}

namespace projects::cinefoldMobile::skins {

// A button bar of tabs: the first, middle and last buttons take MobileFirstButtonBarButtonSkin,
// MobileButtonBarButtonSkin and MobileLastButtonBarButtonSkin (unless the bar's own styles name others),
// 3 px apart.
class MobileButtonBarSkin : public platform::ui::ButtonBarSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileButtonBarSkin", platform::ui::ButtonBarSkin)
public:
    static constexpr double GAP = 3;

    MobileButtonBarSkin();
    ~MobileButtonBarSkin() override;

    static const std::shared_ptr<platform::ui::ClassFactory>& firstButtonSkin();
    static const std::shared_ptr<platform::ui::ClassFactory>& middleButtonSkin();
    static const std::shared_ptr<platform::ui::ClassFactory>& lastButtonSkin();

protected:
    void createChildren() override;
};

}  // namespace projects::cinefoldMobile::skins
