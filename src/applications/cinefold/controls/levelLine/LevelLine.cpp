/*
 * Edits a line of values over a time domain, drawn through control points that each hold a time
 * and a value. The point list is kept sorted by time, and the tests for end points, the neighbour
 * lookup and the drawing all rely on that order. A press on the line adds a point and a press on a
 * point picks it up; the drag then runs on stage events until the release dispatches
 * UPDATED_POINTS. A change of the domain at one edge is framed by startUpdate before setX1 or
 * setX2 and stopUpdate after, with a copy of the end point following the edge in between.
 */
#include "applications/cinefold/controls/levelLine/LevelLine.h"

#include "applications/cinefold/controls/levelLine/LevelLineEvent.h"
#include "applications/cinefold/gui/timeline/CustomCursorManager.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "platform/core/Text.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/ToolTipManager.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::controls::levelLine {

using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using ::gui::utils::AdvancedCursorManager;
using platform::display::PointerEvent;

namespace {

constexpr int LEVEL_ADJUST = gui::CustomCursorManager::LEVEL_ADJUST;

std::string hyphens(int count)
{
    return std::string(static_cast<std::size_t>(count), '-');
}

}  // namespace

LevelLine::LevelLine()
{
    m_toolTip = CaptionManager::getCaption("LevelLineTT");
    addEventListener(PointerEvent::POINTER_ENTER, this, &LevelLine::onEnter);
    addEventListener(PointerEvent::POINTER_LEAVE, this, &LevelLine::onLeave);
}

LevelLine::~LevelLine()
{
    // The stage, the sprite and the points are shared objects that can outlive the line, so
    // listeners that refer to it are taken off here.
    followStage(false);
    if (m_line)
        m_line->removeEventListener(PointerEvent::POINTER_DOWN, this, &LevelLine::onLinePress);
    for (const auto& point : m_points)
        listenTo(point, false);
}

void LevelLine::createChildren()
{
    UIComponent::createChildren();
    platform::ui::ToolTipManager::instance().setToolTip(*this, m_toolTip);
    m_line = std::make_shared<platform::display::Sprite>();
    m_line->addEventListener(PointerEvent::POINTER_DOWN, this, &LevelLine::onLinePress);
    // At index 0 the line lies beneath the points, so a press on a point reaches that point and
    // not the line's wide hit band.
    addChildAt(m_line, 0);
}

void LevelLine::setDomain(double inPoint, double outPoint)
{
    setX1(inPoint);
    setX2(outPoint);
}

void LevelLine::setX1(double value)
{
    m_x1 = value;
    // Only the edge named by the resize mode carries the moving end point along; in RESIZE_LAST a
    // new x1 leaves the points alone.
    if (m_resizeMode == RESIZE_FIRST && m_movingEndPoint) {
        m_movingEndPoint->setLogicalX(value);
        placeMovingEndValue();
    }
}

void LevelLine::setX2(double value)
{
    m_x2 = value;
    if (m_resizeMode == RESIZE_LAST && m_movingEndPoint) {
        m_movingEndPoint->setLogicalX(value);
        placeMovingEndValue();
    }
}

LevelLine::Points LevelLine::logicalPoints() const
{
    Points points;
    points.reserve(m_points.size());
    for (const auto& point : m_points)
        points.push_back(std::make_shared<platform::display::geom::Point>(point->logicalX(), point->logicalY()));
    return points;
}

void LevelLine::setLogicalPoints(const Points& points)
{
    // The loop runs over a copy, because removePoint erases from m_points.
    for (auto point : std::vector<LevelLineControlPointPtr>(m_points))
        removePoint(point);
    m_points.clear();
    m_selected.reset();
    m_movingEndPoint.reset();
    std::vector<std::pair<double, double>> pairs;
    for (const auto& point : points)
        if (point)
            pairs.emplace_back(point->x, point->y);
    // Without points the line is flat at value 1 over the current domain, so the domain has to be
    // set first: 0 to 5000 gives (0, 1) and (5000, 1).
    if (pairs.empty())
        pairs = {{m_x1, 1}, {m_x2, 1}};
    const std::string tip = pointTip();
    for (const auto& [time, value] : pairs) {
        auto point = std::make_shared<LevelLineControlPoint>(time, value);
        platform::ui::ToolTipManager::instance().setToolTip(*point, tip);
        addControlPoint(point);
    }
    invalidateDisplayList();
}

void LevelLine::addControlPoint(const LevelLineControlPointPtr& point)
{
    // NaN has no place in the sort order, and one such point would break the ordering that
    // stable_sort requires.
    if (!point || std::isnan(point->logicalX()) || std::isnan(point->logicalY()))
        return;
    addChild(point);
    m_points.push_back(point);
    listenTo(point, true);
    sortPoints();
}

void LevelLine::removePoint(const LevelLineControlPointPtr& point)
{
    listenTo(point, false);
    if (point->parent() == this)
        removeChild(point);
    m_points.erase(std::remove(m_points.begin(), m_points.end(), point), m_points.end());
    if (m_selected == point)
        m_selected.reset();
    if (m_movingEndPoint == point)
        m_movingEndPoint.reset();
}

void LevelLine::listenTo(const LevelLineControlPointPtr& point, bool on)
{
    if (on) {
        point->addEventListener(PointerEvent::POINTER_DOWN, this, &LevelLine::onPointPress);
        point->addEventListener(PointerEvent::DOUBLE_CLICK, this, &LevelLine::onPointDoubleClick);
    } else {
        point->removeEventListener(PointerEvent::POINTER_DOWN, this, &LevelLine::onPointPress);
        point->removeEventListener(PointerEvent::DOUBLE_CLICK, this, &LevelLine::onPointDoubleClick);
    }
}

void LevelLine::sortPoints()
{
    // Points at the same time are ordered by rising value: (100, 0.5) and (100, 0.2) come out as
    // 0.2, then 0.5.
    std::stable_sort(m_points.begin(), m_points.end(), [this](const auto& a, const auto& b) {
        if (a->logicalX() != b->logicalX())
            return a->logicalX() < b->logicalX();
        if (a->logicalY() != b->logicalY())
            return a->logicalY() < b->logicalY();
        // The moving end point sorts after a point equal to it.
        return b == m_movingEndPoint && a != m_movingEndPoint;
    });
    // Sorting has put equal points side by side, so comparing with the last kept one finds the
    // duplicates. Points that share only the time stay and form a vertical step. The moving end
    // point is exempt because it starts as a copy of an end and would otherwise be merged with it
    // at once. The selected point replaces its twin, so that a drag does not lose the point it
    // holds.
    std::vector<LevelLineControlPointPtr> kept;
    std::vector<LevelLineControlPointPtr> dropped;
    for (const auto& point : m_points) {
        if (kept.empty() || kept.back()->logicalX() != point->logicalX()
            || kept.back()->logicalY() != point->logicalY() || point == m_movingEndPoint
            || kept.back() == m_movingEndPoint) {
            kept.push_back(point);
        } else if (point == m_selected) {
            dropped.push_back(kept.back());
            kept.back() = point;
        } else {
            dropped.push_back(point);
        }
    }
    m_points = std::move(kept);
    for (const auto& point : dropped) {
        listenTo(point, false);
        if (point->parent() == this)
            removeChild(point);
    }
}

void LevelLine::setLocked(bool value)
{
    m_locked = value;
    // Pointer input changes only when properties are committed. Until then the press and double
    // click handlers check m_locked themselves.
    invalidateProperties();
}

void LevelLine::setEnabled(bool value)
{
    UIComponent::setEnabled(value);
    setVisible(value);
    m_inputOn = value;
    applyPointerInput();
}

void LevelLine::commitProperties()
{
    UIComponent::commitProperties();
    applyPointerInput();
}

void LevelLine::applyPointerInput()
{
    // Both conditions must hold, so unlocking a disabled line does not turn its input back on.
    const bool input = m_inputOn && !m_locked;
    setMouseEnabled(input);
    setMouseChildren(input);
}

void LevelLine::setLayerType(const std::string& value)
{
    m_layerType = value;
    m_toolTip = CaptionManager::getCaption(
        "LevelLineTT", {}, {platform::core::Variant(value == "SVG_LAYER" ? "alpha" : "volume")});
    // Before the children exist the tip is only stored; createChildren sets it.
    if (childrenAreCreated())
        platform::ui::ToolTipManager::instance().setToolTip(*this, m_toolTip);
}

// Asked for when a point is made, so the layer type has to be set before the points.
std::string LevelLine::pointTip() const
{
    return CaptionManager::getCaption(
        "ControlPointTT", {}, {platform::core::Variant(m_layerType == "SVG_LAYER" ? "alpha" : "volume")});
}

void LevelLine::setHighlightColor(uint32_t color)
{
    m_highlightColor = color;
    invalidateDisplayList();
}

void LevelLine::setResizeMode(const std::string& mode)
{
    if (mode == m_resizeMode)
        return;
    m_resizeMode = mode;
    // Sorted first, so that front() and back() below are the earliest and latest points.
    sortPoints();
    m_movingEndPoint.reset();
    if ((mode == RESIZE_LAST || mode == RESIZE_FIRST) && !m_points.empty()) {
        // The original end stays in place, so the value under the moving edge can still be read
        // from the unchanged line.
        auto copy = (mode == RESIZE_LAST ? m_points.back() : m_points.front())->clone();
        // Set before the copy is added, because the sort inside addControlPoint must recognise it
        // to spare it as a duplicate.
        m_movingEndPoint = copy;
        addControlPoint(copy);
    }
    invalidateDisplayList();
}

void LevelLine::startUpdate(const std::string& mode)
{
    setResizeMode(mode);
    // Locked for the whole resize, so that presses do not change points while the domain moves.
    setLocked(true);
}

void LevelLine::stopUpdate()
{
    setResizeMode(RESIZE_NONE);
    // The moving end point has become an ordinary point by now and lies on the new edge, so it
    // stays while points beyond the edge go. Cutting (0, 1), (1000, 0) to an end of 600 leaves (0,
    // 1), (600, 0.4).
    for (auto point : std::vector<LevelLineControlPointPtr>(m_points))
        if (point->logicalX() < m_x1 || point->logicalX() > m_x2)
            removePoint(point);
    setLocked(false);
    invalidateDisplayList();
}

void LevelLine::placeMovingEndValue()
{
    sortPoints();
    const auto found = std::find(m_points.begin(), m_points.end(), m_movingEndPoint);
    // Without a neighbour on both sides there is nothing to interpolate. This is the case when the
    // edge moves outwards: the point keeps its value and the line runs on flat.
    if (found == m_points.end() || found == m_points.begin() || found + 1 == m_points.end())
        return;
    const auto& before = *(found - 1);
    const auto& after = *(found + 1);
    const double time = m_movingEndPoint->logicalX();
    // Equal times are settled first; with both neighbours at this time the division below would be
    // zero by zero. Otherwise the value lies on the straight line between them: from (0, 1) to
    // (1000, 0), time 600 gives 1 - 600 / 1000 = 0.4.
    if (before->logicalX() == time)
        m_movingEndPoint->setLogicalY(before->logicalY());
    else if (after->logicalX() == time)
        m_movingEndPoint->setLogicalY(after->logicalY());
    else
        m_movingEndPoint->setLogicalY(before->logicalY()
            + (after->logicalY() - before->logicalY()) * (time - before->logicalX())
                / (after->logicalX() - before->logicalX()));
    invalidateDisplayList();
}

platform::display::geom::Point LevelLine::centreOf(double time, double value, double width, double height) const
{
    // Value 1 is at the top. With domain 1000 to 5000 and size 400 by 40, time 2000 and value 0.25
    // give x 100, y 30. A domain of no length puts everything at x 0 instead of dividing by zero.
    const double x = m_x2 == m_x1 ? 0 : (time - m_x1) * width / (m_x2 - m_x1);
    return {x, (1 - value) * height};
}

double LevelLine::timeAt(double x) const
{
    const double w = width();
    // The inverse of centreOf, cut to a whole number: in the same domain, x 100.06 gives 2000.6
    // and so 2000. The result is then kept ADJUSTMENT away from both ends of the domain.
    double time = w > 0 ? std::trunc(x * (m_x2 - m_x1) / w + m_x1) : m_x1;
    if (std::isnan(time))
        time = m_x1;
    return std::min(std::max(time, m_x1 + ADJUSTMENT), m_x2 - ADJUSTMENT);
}

double LevelLine::valueAt(double y) const
{
    const double h = height();
    // Clamped because a drag can leave the line: at height 40, y -5 gives 1.125 and so 1. A line
    // without height gives 0.
    const double value = h > 0 ? 1 - y / h : 0;
    return std::min(std::max(std::isnan(value) ? 0 : value, 0.0), 1.0);
}

void LevelLine::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    redraw();
}

void LevelLine::redraw()
{
    if (!m_line)
        return;
    // Times may have changed since the last sort, and the line is drawn in list order.
    sortPoints();
    const double w = width();
    const double h = height();
    std::vector<platform::display::geom::Point> centres;
    for (const auto& point : m_points) {
        point->reposition(w, h);
        // Points outside the domain are hidden and left out of the line but stay in the list, so
        // they show again if the domain grows back before stopUpdate.
        const bool shown = point->logicalX() >= m_x1 && point->logicalX() <= m_x2;
        point->setVisible(shown);
        if (shown)
            centres.push_back(centreOf(point->logicalX(), point->logicalY(), w, h));
    }
    auto& surface = m_line->graphics();
    surface.clear();
    if (centres.empty())
        return;
    // A transparent band wide enough to hit, the highlight, then a thin dark core.
    const struct {
        double thickness;
        uint32_t color;
        double alpha;
    } strokes[] = {{HIT_BAND, 0xFFFFFF, 0}, {4, m_highlightColor, 1}, {1, 0x000000, 1}};
    // Drawn in the listed order, so the dark core ends up on top of the highlight.
    for (const auto& stroke : strokes) {
        surface.lineStyle(stroke.thickness, stroke.color, stroke.alpha);
        surface.moveTo(centres.front().x, centres.front().y);
        for (std::size_t i = 1; i < centres.size(); ++i)
            surface.lineTo(centres[i].x, centres[i].y);
    }
    surface.lineStyle();
}

void LevelLine::startDragging(const LevelLineControlPointPtr& point)
{
    m_selected = point;
    // Moves and the release are heard on the stage, so the drag goes on when the pointer leaves
    // the line.
    followStage(true);
}

void LevelLine::followStage(bool on)
{
    // The earlier stage is left first, even when switching on, so there is at most one stage being
    // followed. The weak pointer neither keeps a stage alive nor reaches one that is gone.
    if (auto followed = m_followedStage.lock()) {
        followed->removeEventListener(PointerEvent::POINTER_MOVE, this, &LevelLine::onStageMove);
        followed->removeEventListener(PointerEvent::POINTER_UP, this, &LevelLine::onStageRelease);
    }
    m_followedStage.reset();
    if (!on || !stage())
        return;
    auto followed = stage()->shared_from_this();
    followed->addEventListener(PointerEvent::POINTER_MOVE, this, &LevelLine::onStageMove);
    followed->addEventListener(PointerEvent::POINTER_UP, this, &LevelLine::onStageRelease);
    m_followedStage = followed;
}

void LevelLine::onLinePress(PointerEvent& event)
{
    if (m_locked)
        return;
    event.stopPropagation();
    CustomLogger::getInstance(this).debug("Start a new control point");
    // timeAt and valueAt work in the line's own pixels, so the stage position is converted first.
    const auto local = globalToLocal({event.stageX(), event.stageY()});
    auto point = std::make_shared<LevelLineControlPoint>(timeAt(local.x), valueAt(local.y));
    platform::ui::ToolTipManager::instance().setToolTip(*point, pointTip());
    addControlPoint(point);
    redraw();
    startDragging(point);
}

void LevelLine::onPointPress(PointerEvent& event)
{
    if (m_locked)
        return;
    event.stopPropagation();
    auto* target = event.currentTarget();
    // The event gives only a raw pointer; the search finds the shared one that the drag needs and
    // ignores a target that is not in the list.
    const auto found = std::find_if(
        m_points.begin(), m_points.end(), [&](const auto& point) { return point.get() == target; });
    if (found == m_points.end())
        return;
    CustomLogger::getInstance(this).debug("Updating an existing control point");
    startDragging(*found);
}

void LevelLine::onStageMove(PointerEvent& event)
{
    if (!m_selected)
        return;
    const auto local = globalToLocal({event.stageX(), event.stageY()});
    m_selected->setLogicalY(valueAt(local.y));
    sortPoints();
    // The first and last points move only up and down, so dragging them does not shorten the line.
    // An inner point can pass its neighbours, and redraw sorts it into its new place.
    const bool end = !m_points.empty() && (m_points.front() == m_selected || m_points.back() == m_selected);
    if (!end)
        m_selected->setLogicalX(timeAt(local.x));
    redraw();
}

void LevelLine::onStageRelease(PointerEvent&)
{
    followStage(false);
    if (m_selected) {
        // Cleared before the event goes out, so handlers find the drag finished. A release without
        // a selected point dispatches nothing.
        m_selected.reset();
        dispatchEvent(std::make_shared<LevelLineEvent>(LevelLineEvent::UPDATED_POINTS));
    }
    auto& cursors = AdvancedCursorManager::instance();
    // LEVEL_ADJUST is removed here too, because onLeave keeps it during a drag and the pointer may
    // already be outside the line.
    cursors.removeMode(AdvancedCursorManager::DRAGGING | AdvancedCursorManager::DRAGGING_COPY
        | AdvancedCursorManager::DRAGGING_LINK | AdvancedCursorManager::DRAGGING_REJECT | LEVEL_ADJUST);
    CustomLogger::getInstance(this).debug("Done editing control point");
}

void LevelLine::onPointDoubleClick(PointerEvent& event)
{
    if (m_locked)
        return;
    event.stopPropagation();
    auto* target = event.currentTarget();
    const auto found = std::find_if(
        m_points.begin(), m_points.end(), [&](const auto& point) { return point.get() == target; });
    // Only inner points can be deleted, so the line keeps both its ends.
    if (found != m_points.end() && found != m_points.begin() && found + 1 != m_points.end()) {
        removePoint(*found);
        dispatchEvent(std::make_shared<LevelLineEvent>(LevelLineEvent::UPDATED_POINTS));
    }
    redraw();
}

void LevelLine::onEnter(PointerEvent& event)
{
    // While an edge is being resized the line does not add its own cursor mode.
    if (m_locked || m_resizeMode == RESIZE_FIRST || m_resizeMode == RESIZE_LAST)
        return;
    event.stopPropagation();
    AdvancedCursorManager::instance().addMode(LEVEL_ADJUST);
}

void LevelLine::onLeave(PointerEvent& event)
{
    // The adjusting cursor stays during a drag, even outside the line; onStageRelease takes it
    // away.
    if (m_selected)
        return;
    event.stopPropagation();
    AdvancedCursorManager::instance().removeMode(LEVEL_ADJUST);
}

std::string LevelLine::toString() const
{
    using platform::core::numberToString;
    std::string text = "LevelLine:" + hyphens(26) + "\n domain: " + numberToString(m_x1) + ", "
        + numberToString(m_x2) + "\n ";
    // An asterisk marks the moving end point, as in "*[600, 1]".
    for (const auto& point : m_points)
        text += (point == m_movingEndPoint ? "*[" : "[") + numberToString(point->logicalX()) + ", "
            + numberToString(point->logicalY()) + "] ";
    return text + "\n" + hyphens(38) + "\n";
}

}  // namespace applications::cinefold::controls::levelLine
