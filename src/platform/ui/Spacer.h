#pragma once

#include "platform/ui/UIComponent.h"

namespace platform::ui {

// Empty room in a layout: measures 0 by 0 and takes its explicit or percent size.
class Spacer : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::Spacer", UIComponent)
public:
    Spacer() = default;
};

}  // namespace platform::ui
