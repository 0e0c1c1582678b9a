#pragma once

#include "platform/ui/UIComponent.h"

#include <cstdint>

namespace platform::ui {

// The default skin of a tool tip: a rounded box in the tip's "backgroundColor" with a border in its
// "borderColor", and for an error tip a pointer on the side its border style names.
class ToolTipBorder : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::ToolTipBorder", UIComponent)
public:
    static constexpr uint32_t BACKGROUND_COLOR = 0xFFFFEE;
    static constexpr uint32_t BORDER_COLOR = 0x919999;
    static constexpr uint32_t ERROR_COLOR = 0xCE2929;
    static constexpr double CORNER_RADIUS = 4;
    // Distance of the pointer from the box's left (or top) edge.
    static constexpr double POINTER_OFFSET = 10;

    ToolTipBorder();

protected:
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
};

}  // namespace platform::ui
