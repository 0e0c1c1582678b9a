#pragma once

#include "platform/ui/SkinnableDataContainerSkin.h"

#include <cstdint>

namespace projects::cinefoldMobile::skins {

// The look of a list container such as the drop-down menu: its items stacked vertically with no gap.
class MenuSkin : public platform::ui::SkinnableDataContainerSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MenuSkin", platform::ui::SkinnableDataContainerSkin)
public:
    MenuSkin() = default;

    static constexpr uint32_t PANEL_COLOR = 0x2B313A;
    static constexpr uint32_t BORDER_COLOR = 0x4A525D;

protected:
    std::shared_ptr<platform::ui::LayoutBase> createLayout() override;
    // An opaque panel under the rows, so that they read over whatever screen lies below.
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
};

}  // namespace projects::cinefoldMobile::skins
