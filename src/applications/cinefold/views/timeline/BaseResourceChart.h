#pragma once

#include "platform/display/geom/Point.h"
#include "platform/ui/UIComponent.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace platform::core {
class Event;
}

namespace applications::cinefold::views {

class BaseResourceViewer;
class IRulerViewerBase;
class TimelineControllerViewerBase;
class TimelineViewerBase;

// The editor's layout: the controls bar on top, the ruler with the playhead below it and the layer header
// column, which holds the tracks view, below both. The ruler starts at the right edge of the headers and
// follows them when they collapse; it reaches down over the tracks so that the playhead line can. The
// children are added at the next property pass after they are set, the header column lowest.
class BaseResourceChart : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("applications.cinefold.views::BaseResourceChart", platform::ui::UIComponent)
public:
    static inline const std::string DRAW_BACKGROUND_STYLE = "drawBackground";
    static inline const std::string BACKGROUND_COLOR_STYLE = "backgroundColor";

    BaseResourceChart();
    ~BaseResourceChart() override;

    // The controls bar; a null value keeps the bar there is.
    const std::shared_ptr<TimelineControllerViewerBase>& timelineController() const { return m_timelineController; }
    void setTimelineController(std::shared_ptr<TimelineControllerViewerBase> value);
    // The ruler viewer; a null value keeps the one there is.
    const std::shared_ptr<IRulerViewerBase>& rulerViewer() const { return m_rulerViewer; }
    void setRulerViewer(std::shared_ptr<IRulerViewerBase> value);
    // The layer header column; the layout follows its horizontal collapse.
    const std::shared_ptr<TimelineViewerBase>& timelineViewer() const { return m_timelineViewer; }
    void setTimelineViewer(std::shared_ptr<TimelineViewerBase> value);
    // The header column's tracks view (none without a header column).
    std::shared_ptr<BaseResourceViewer> resourceViewer() const;
    void setResourceViewer(const std::shared_ptr<BaseResourceViewer>& value);

    // Where the controls bar's top left corner goes; the rows below follow its y.
    const platform::display::geom::Point& timelineControllerPosition() const { return m_timelineControllerPosition; }
    void setTimelineControllerPosition(const platform::display::geom::Point& value);

    // The header column's invalidate.
    void invalidate();

    bool drawsBackground() const { return m_drawBackground; }
    uint32_t backgroundColor() const { return m_backgroundColor; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    // Reads "drawBackground" and "backgroundColor"; once, before the children are made.
    virtual void initializeStyles();

private:
    void onCollapseExpandOnHorizontal(platform::core::Event& event);
    // Lets the next layout pass run even at the laid-out size.
    void relayout();

    std::shared_ptr<TimelineControllerViewerBase> m_timelineController;
    std::shared_ptr<IRulerViewerBase> m_rulerViewer;
    std::shared_ptr<TimelineViewerBase> m_timelineViewer;
    platform::display::geom::Point m_timelineControllerPosition;
    double m_lastWidth = std::numeric_limits<double>::quiet_NaN();
    double m_lastHeight = std::numeric_limits<double>::quiet_NaN();
    bool m_drawBackground = false;
    uint32_t m_backgroundColor = 0;
    bool m_timelineControllerToAdd = false;
    bool m_rulerViewerToAdd = false;
    bool m_timelineViewerToAdd = false;
};

using BaseResourceChartPtr = std::shared_ptr<BaseResourceChart>;

}  // namespace applications::cinefold::views
