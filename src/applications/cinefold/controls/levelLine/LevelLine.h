#pragma once

#include "applications/cinefold/controls/levelLine/LevelLineControlPoint.h"
#include "platform/display/geom/Point.h"
#include "platform/ui/UIComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::display {
class PointerEvent;
class Sprite;
}  // namespace platform::display

namespace applications::cinefold::controls::levelLine {

// The envelope of one clip drawn over its domain (in point to out point) as a line through points that the
// user adds by pressing on the line, drags, and deletes by double-clicking an inner one; each such edit
// ends in "updatedPoints". While a trim handle is held, a resize mode lets the envelope follow the moving
// edge with a copy of the end point.
class LevelLine : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("applications.cinefold.controls.levelLine::LevelLine", platform::ui::UIComponent)
public:
    static inline const std::string RESIZE_FIRST = "resizeFirst";
    static inline const std::string RESIZE_LAST = "resizeLast";
    static inline const std::string RESIZE_NONE = "resizeNone";
    static constexpr double ADJUSTMENT = 0.001;
    static constexpr double HIT_BAND = 6;

    using Points = std::vector<std::shared_ptr<platform::display::geom::Point>>;

    LevelLine();
    ~LevelLine() override;

    void setDomain(double inPoint, double outPoint);
    double x1() const { return m_x1; }
    double x2() const { return m_x2; }
    void setX1(double value);
    void setX2(double value);

    // New (time, value) pairs in order, hidden points and the moving end point included.
    Points logicalPoints() const;
    // Replaces every point; an empty list gives value 1 at both ends of the domain.
    void setLogicalPoints(const Points& points);
    // Ignored when the time or the value is not a number.
    void addControlPoint(const LevelLineControlPointPtr& point);
    const std::vector<LevelLineControlPointPtr>& controlPoints() const { return m_points; }

    bool locked() const { return m_locked; }
    void setLocked(bool value);
    void setEnabled(bool value) override;
    const std::string& layerType() const { return m_layerType; }
    void setLayerType(const std::string& value);
    void setHighlightColor(uint32_t color);
    uint32_t highlightColor() const { return m_highlightColor; }
    void setResizeMode(const std::string& mode);
    const std::string& resizeMode() const { return m_resizeMode; }
    void startUpdate(const std::string& mode);
    void stopUpdate();

    const LevelLineControlPointPtr& selectedControlPoint() const { return m_selected; }
    void setSelectedControlPoint(LevelLineControlPointPtr point) { m_selected = std::move(point); }
    const LevelLineControlPointPtr& movingEndPoint() const { return m_movingEndPoint; }
    // The tool tip the editor shows.
    const std::string& toolTip() const { return m_toolTip; }
    // The drawn line, beneath the points.
    const std::shared_ptr<platform::display::Sprite>& line() const { return m_line; }

    // The centre of a point of that time and value in an editor of that size.
    platform::display::geom::Point centreOf(double time, double value, double width, double height) const;
    double timeAt(double x) const;
    double valueAt(double y) const;

    std::string toString() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void sortPoints();
    void removePoint(const LevelLineControlPointPtr& point);
    void listenTo(const LevelLineControlPointPtr& point, bool on);
    void placeMovingEndValue();
    void redraw();
    void startDragging(const LevelLineControlPointPtr& point);
    void followStage(bool on);
    void applyPointerInput();
    std::string pointTip() const;

    void onLinePress(platform::display::PointerEvent& event);
    void onPointPress(platform::display::PointerEvent& event);
    void onPointDoubleClick(platform::display::PointerEvent& event);
    void onStageMove(platform::display::PointerEvent& event);
    void onStageRelease(platform::display::PointerEvent& event);
    void onEnter(platform::display::PointerEvent& event);
    void onLeave(platform::display::PointerEvent& event);

    std::vector<LevelLineControlPointPtr> m_points;
    std::shared_ptr<platform::display::Sprite> m_line;
    LevelLineControlPointPtr m_selected;
    LevelLineControlPointPtr m_movingEndPoint;
    std::weak_ptr<platform::display::DisplayObject> m_followedStage;
    double m_x1 = 0;
    double m_x2 = 0;
    bool m_locked = false;
    bool m_inputOn = true;
    std::string m_layerType;
    std::string m_toolTip;
    uint32_t m_highlightColor = 0;
    std::string m_resizeMode;
};

}  // namespace applications::cinefold::controls::levelLine
