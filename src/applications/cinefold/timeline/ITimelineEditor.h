#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::content {
class MediaClip;
}
namespace kernel::transitions {
class ITransitionManager;
}
namespace platform::core {
class Event;
}
namespace platform::display {
class Shape;
}
namespace applications::cinefold::views {
class ITimelineMarker;
}

namespace applications::cinefold::timeline {

class TimelineContainer;

// The resource viewer of the timeline editor (the tracks view): its preview draws transitions through this
// manager, and the clip renderers apply and commit their trims through it. A viewer that does not trim
// leaves the trim calls as they are.
class ITimelineResourceViewer {
public:
    using MediaClipPtr = std::shared_ptr<kernel::content::MediaClip>;

    virtual ~ITimelineResourceViewer() = default;

    virtual std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const = 0;

    // The width in pixels over which the tracks show numMiliSeconds of ModelLocator.
    virtual double viewerWidth() const { return 0; }
    // Applies a trim candidate at once (direction -1: in point and start time; 1: out point), moves the
    // playhead and the preview, and places the clip's renderer again.
    virtual void updateTrackBar(const MediaClipPtr& clip, int32_t position, int32_t direction) {}
    // Commit an in-point or out-point trim as an undoable command.
    virtual void trimIn(const MediaClipPtr& clip, int32_t position, uint32_t oldInPoint, bool ctrlKey) {}
    virtual void trimOut(const MediaClipPtr& clip, int32_t position, uint32_t oldOutPoint, bool ctrlKey) {}
    // Rebuilds the clip list, the start times and the layout.
    virtual void updateItems() {}

    // What the tracks and the drag handler read during a drag.
    // The clip start the last drag event snapped to, if it snapped.
    virtual std::optional<double> snapping() const { return std::nullopt; }
    virtual bool isTextGraphic(const MediaClipPtr& clip) const { return false; }
    // The clip at an item index of a track; null outside the track.
    virtual MediaClipPtr getClipAt(const TimelineContainer& track, int index) const { return nullptr; }
    // "videoSync" or "timeSync".
    virtual std::string syncType() const { return {}; }
    virtual uint32_t totalTimelineDuration() const { return 0; }
    // The playhead, or null.
    virtual views::ITimelineMarker* timelineMarker() const { return nullptr; }
    // The tracks in layer order.
    virtual std::vector<std::shared_ptr<TimelineContainer>> timelines() const { return {}; }
    // The shape over the tracks on which layer highlights are painted, or null.
    virtual std::shared_ptr<platform::display::Shape> timelineHighlight() const { return nullptr; }
    // Called on every pointer move of a drag: starts or stops scrolling near the edges.
    virtual void autoScrollTheTimeline(platform::core::Event* event) {}
};

// The timeline editor as commands see it.
class ITimelineEditor {
public:
    virtual ~ITimelineEditor() = default;

    virtual std::shared_ptr<ITimelineResourceViewer> resourceViewer() const = 0;
};

}  // namespace applications::cinefold::timeline
