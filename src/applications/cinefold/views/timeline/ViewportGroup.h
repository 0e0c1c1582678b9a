#pragma once

#include "platform/ui/Group.h"

namespace applications::cinefold::views {

// The scrolling surface of the tracks view: a group that raises "updateScroll" on itself (not bubbling, both
// range values 0) each time its horizontal scroll position takes a new value.
class ViewportGroup : public platform::ui::Group {
    PLATFORM_CLASS_NAME("applications.cinefold.views::ViewportGroup", platform::ui::Group)
public:
    ViewportGroup();
    ~ViewportGroup() override;

private:
    void onPropertyChange(platform::core::Event& event);
};

}  // namespace applications::cinefold::views
