#pragma once

#include <cstdint>

namespace applications::cinefold::views {

// Converts between the playhead's pixels and the movie's milliseconds and places the playhead.
class ITimelineMarkerController {
public:
    virtual ~ITimelineMarkerController() = default;

    // Moves the view to the marker position.
    virtual void updatePosition() = 0;
    // The largest time the playhead may reach, at the present scale.
    virtual void setMaxMs(uint32_t ms) = 0;
    // The visible width of the tracks view.
    virtual void setMaximumWidth(double value) = 0;
    // Taken off the pointer's x before it becomes a time.
    virtual void setParentOffset(double value) = 0;
    // From the first pointer move of a drag until its release.
    virtual bool isDragging() const = 0;
};

}  // namespace applications::cinefold::views
