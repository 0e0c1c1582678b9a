#include "platform/ui/VerticalLayout.h"

#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/VerticalAlign.h"

namespace platform::ui {

VerticalLayout::VerticalLayout() : LinearLayout(true, HorizontalAlign::LEFT, VerticalAlign::TOP) {}

}  // namespace platform::ui
