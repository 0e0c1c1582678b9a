#include "platform/ui/TabBar.h"

namespace platform::ui {

TabBar::TabBar()
{
    setRequireSelection(true);
}

}  // namespace platform::ui
