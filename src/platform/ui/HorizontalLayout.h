#pragma once

#include "platform/ui/LinearLayout.h"

namespace platform::ui {

// Elements left to right; aligned to the top unless told otherwise.
class HorizontalLayout : public LinearLayout {
    PLATFORM_CLASS_NAME("platform.ui::HorizontalLayout", LinearLayout)
public:
    HorizontalLayout();
};

}  // namespace platform::ui
