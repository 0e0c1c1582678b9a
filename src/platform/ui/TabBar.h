#pragma once

#include "platform/ui/ButtonBar.h"

#include <memory>

namespace platform::ui {

// A button bar of tabs: one tab is always selected while there are items.
class TabBar : public ButtonBar {
    PLATFORM_CLASS_NAME("platform.ui::TabBar", ButtonBar)
public:
    TabBar();
};

using TabBarPtr = std::shared_ptr<TabBar>;

}  // namespace platform::ui
