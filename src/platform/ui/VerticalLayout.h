#pragma once

#include "platform/ui/LinearLayout.h"

namespace platform::ui {

// Elements top to bottom; aligned left unless told otherwise.
class VerticalLayout : public LinearLayout {
    PLATFORM_CLASS_NAME("platform.ui::VerticalLayout", LinearLayout)
public:
    VerticalLayout();
};

}  // namespace platform::ui
