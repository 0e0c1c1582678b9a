#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>

namespace platform::ui {
class Group;
}

namespace applications::cinefold::views {

class ITimelineMarker;
class Ruler;

// The time ruler with its host row and the playhead, as the editor's layout and the tracks view see it.
// Pointer input is switched with the display object's mouseEnabled and mouseChildren.
class IRulerViewerBase : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("applications.cinefold.views::IRulerViewerBase", platform::ui::UIComponent)
public:
    // Draws the playhead line from top to bottom (px), when there is a playhead.
    virtual void drawMarker(double top, double bottom) = 0;
    // The horizontal shift of the content: the negated scroll position of the tracks.
    virtual void setMoveOffset(double value) = 0;
    // The visible width of the tracks view.
    virtual void setMaximumWidth(double value) = 0;
    virtual const std::shared_ptr<Ruler>& ruler() const = 0;
    // The row for the host's controls, pinned to the right end of the visible ruler.
    virtual const std::shared_ptr<platform::ui::Group>& container() const = 0;
    // The playhead, or null.
    virtual const std::shared_ptr<ITimelineMarker>& timelineMarker() const = 0;
};

using IRulerViewerBasePtr = std::shared_ptr<IRulerViewerBase>;

}  // namespace applications::cinefold::views
