#pragma once

#include "platform/ui/SkinnableDataContainerSkin.h"

namespace projects::cinefoldMobile::skins {

// The look of a list container such as the drop-down menu: its items stacked vertically with no gap.
class MenuSkin : public platform::ui::SkinnableDataContainerSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MenuSkin", platform::ui::SkinnableDataContainerSkin)
public:
    MenuSkin() = default;

protected:
    std::shared_ptr<platform::ui::LayoutBase> createLayout() override;
};

}  // namespace projects::cinefoldMobile::skins
