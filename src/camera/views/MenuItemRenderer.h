#pragma once

#include "platform/ui/LabelItemRenderer.h"

namespace camera::views {

// A row of the header menu: the menu's full width, as high as the header, labelled with its entry's text.
class MenuItemRenderer : public platform::ui::LabelItemRenderer {
    PLATFORM_CLASS_NAME("camera.views::MenuItemRenderer", platform::ui::LabelItemRenderer)
public:
    MenuItemRenderer();

    void setData(const platform::core::Variant& value) override;

protected:
    void measure() override;
};

}  // namespace camera::views
