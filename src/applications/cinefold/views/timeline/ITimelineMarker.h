#pragma once

#include "platform/ui/UIComponent.h"

namespace applications::cinefold::views {

class ITimelineMarkerController;

// The playhead as a display object of the toolkit.
class ITimelineMarker : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("applications.cinefold.views::ITimelineMarker", platform::ui::UIComponent)
public:
    // Draws the dashed line from top to bottom (px).
    virtual void drawMarker(double top, double bottom) = 0;
    virtual ITimelineMarkerController& controller() = 0;
};

}  // namespace applications::cinefold::views
