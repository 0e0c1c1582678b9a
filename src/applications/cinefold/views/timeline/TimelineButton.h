#pragma once

#include "gui/buttons/IconButton.h"

namespace applications::cinefold::views {

// A button of the controls bar.
class TimelineButton : public ::gui::buttons::IconButton {
    PLATFORM_CLASS_NAME("applications.cinefold.views::TimelineButton", ::gui::buttons::IconButton)
};

using TimelineButtonPtr = std::shared_ptr<TimelineButton>;

}  // namespace applications::cinefold::views
