#pragma once

#include "applications/cinefold/views/timeline/ITimelineMarkerController.h"
#include "platform/core/ClassName.h"

#include <cstdint>
#include <memory>

namespace platform::display {
class DisplayObject;
class PointerEvent;
}  // namespace platform::display
namespace applications::cinefold::data {
class ModelLocator;
}

namespace applications::cinefold::views {

class ITimelineMarker;

// Places the playhead at the marker position and turns drags of it into scrub events on the view: the
// view never moves itself while dragged, it reports the time under the pointer.
class TimelineMarkerController : public ITimelineMarkerController {
    PLATFORM_CLASS_NAME("applications.cinefold.views::TimelineMarkerController")
public:
    // Listens for presses on the view, which owns the controller.
    explicit TimelineMarkerController(ITimelineMarker& view);
    ~TimelineMarkerController() override;
    TimelineMarkerController(const TimelineMarkerController&) = delete;
    TimelineMarkerController& operator=(const TimelineMarkerController&) = delete;

    void updatePosition() override;
    void setMaxMs(uint32_t ms) override;
    void setMaximumWidth(double value) override { m_maximumWidth = value; }
    void setParentOffset(double value) override { m_parentOffset = value; }
    bool isDragging() const override { return m_dragging; }

    // Moves the marker position and the view to the pixel, within [0, maximum x].
    void setX(double x);
    // The time under the pointer (in the parent's coordinates, less the parent offset), within [0, the
    // largest reachable time].
    int32_t timeInMS() const;
    double maximumX() const { return m_maximumX; }

private:
    double pixelsPerMs() const;
    int32_t timeAt(double x) const;
    void onMouseDown(platform::display::PointerEvent& event);
    void onMouseMove(platform::display::PointerEvent& event);
    void onMouseUp(platform::display::PointerEvent& event);
    void stopListening();

    ITimelineMarker& m_view;
    data::ModelLocator& m_modelLocator;
    double m_maximumX = 0;
    double m_maximumWidth = 0;
    double m_parentOffset = 0;
    bool m_dragging = false;
    std::weak_ptr<platform::display::DisplayObject> m_listenedStage;
};

}  // namespace applications::cinefold::views
