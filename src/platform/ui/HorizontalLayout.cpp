#include "platform/ui/HorizontalLayout.h"

#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/VerticalAlign.h"

namespace platform::ui {

HorizontalLayout::HorizontalLayout() : LinearLayout(false, HorizontalAlign::LEFT, VerticalAlign::TOP) {}

}  // namespace platform::ui
