#pragma once

#include "applications/cinefold/views/timeline/ITimelineMarker.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class Shape;
}

namespace applications::cinefold::views {

class TimelineMarkerController;

// The playhead: a dashed vertical line with a head picture (style "timelineMarker" of ".icons") over the
// ruler and the tracks. No layout moves or sizes it; its controller sets its x.
class TimelineMarker : public ITimelineMarker {
    PLATFORM_CLASS_NAME("applications.cinefold.views::TimelineMarker", ITimelineMarker)
public:
    static inline const std::string ICONS = ".icons";
    static inline const std::string HEAD_STYLE = "timelineMarker";
    static constexpr uint32_t DEFAULT_LINE_COLOR = 0xFFFFFF;
    static constexpr double DEFAULT_LINE_THICKNESS = 1;
    static constexpr double DASH = 3;
    static constexpr double GAP = 2;
    static constexpr double HEAD_Y = 10;

    TimelineMarker();
    ~TimelineMarker() override;

    void drawMarker(double top, double bottom) override;
    ITimelineMarkerController& controller() override;
    TimelineMarkerController& markerController() { return *m_controller; }
    // The head picture, or null.
    const std::shared_ptr<platform::display::DisplayObject>& head() const { return m_head; }
    const std::shared_ptr<platform::display::Shape>& line() const { return m_line; }
    uint32_t lineColor() const { return m_lineColor; }
    double lineThickness() const { return m_lineThickness; }

    // A press over a shown trim handle goes to the handle, so that a clip can be trimmed where the playhead
    // stands; the playhead is dragged anywhere else along its line.
    bool mayHit(double x, double y) const override;

protected:
    void measure() override;

private:
    std::shared_ptr<platform::display::Shape> m_line;
    std::shared_ptr<platform::display::DisplayObject> m_head;
    uint32_t m_lineColor = DEFAULT_LINE_COLOR;
    double m_lineThickness = DEFAULT_LINE_THICKNESS;
    std::unique_ptr<TimelineMarkerController> m_controller;
    mutable bool m_lookingBelow = false;
};

}  // namespace applications::cinefold::views
