#pragma once

#include "platform/core/IEventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kernel::content {
class MediaClip;
}
namespace platform::display {
class Shape;
class Stage;
}  // namespace platform::display
namespace applications::cinefold::timeline {
class TimelineContainer;
}

namespace applications::cinefold::views {

class ITimelineMarker;

// What a drag handler needs of the tracks view it serves: the tracks, the playhead, the sizes and the
// highlight shape, and the autoscroll it keeps going while the pointer moves.
class IDragView : public platform::core::IEventDispatcher {
public:
    // Starts or stops scrolling near the edges; called on every pointer move of a drag.
    virtual void autoScrollTheTimeline(platform::core::Event* event) = 0;
    // The clip at an item index of a track; null outside the track.
    virtual std::shared_ptr<kernel::content::MediaClip> getClipAt(
        const timeline::TimelineContainer& track, int index) const = 0;
    // The width of the widest track's content, in pixels.
    virtual double getTimelineWidth() = 0;
    // "videoSync" or "timeSync".
    virtual std::string syncType() const = 0;
    virtual double width() const = 0;
    virtual double horizontalScrollPosition() const = 0;
    // In milliseconds.
    virtual uint32_t totalTimelineDuration() const = 0;
    // The playhead, or null.
    virtual ITimelineMarker* timelineMarker() const = 0;
    virtual platform::display::Stage* stage() const = 0;
    // The tracks in layer order.
    virtual std::vector<std::shared_ptr<timeline::TimelineContainer>> timelines() const = 0;
    // The shape over the tracks on which layer highlights are painted, or null.
    virtual std::shared_ptr<platform::display::Shape> timelineHighlight() const = 0;
    virtual double gridLineThickness() const = 0;
    virtual double allowHighlightFillColor() const = 0;
    virtual double allowHighlightFillAlpha() const = 0;
};

}  // namespace applications::cinefold::views
