/*
 * Draws the playhead and decides which presses reach it. The constructor reads the head picture
 * and the line style, then creates the controller that listens on the marker; drawMarker() redraws
 * just the line for a given span. Hit testing asks the stage what lies under the marker, and a
 * mutable flag hides the marker from that nested query.
 */
#include "applications/cinefold/views/timeline/TimelineMarker.h"

#include "applications/cinefold/views/timeline/TimelineMarkerController.h"
#include "applications/cinefold/gui/timeline/ArrowButton.h"
#include "foundation/utils/StyleHelper.h"
#include "gui/utils/Drawing.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"

#include <cmath>

namespace applications::cinefold::views {

TimelineMarker::TimelineMarker() : m_line(std::make_shared<platform::display::Shape>())
{
    setUseHandCursor(true);
    setIncludeInLayout(false);
    auto& styles = platform::ui::StyleManager::instance();
    if (auto icons = styles.getStyleDeclaration(ICONS)) {
        if (const auto picture = icons->getStyle(HEAD_STYLE).classFactory())
            m_head = picture->newInstance();
    }
    // The styles may name no picture, and then the marker is a bare line. The head is centred on x
    // 0, where the line runs: a width of 12 puts it at -6.
    if (m_head) {
        m_head->setX(-m_head->width() / 2);
        m_head->setY(HEAD_Y);
    }
    addChild(m_line);
    if (m_head)
        addChild(m_head);
    if (auto declaration = foundation::utils::StyleHelper::getStyleDeclaration(styles, *this)) {
        const double color = declaration->getStyle("markerLineColor").toNumber();
        if (!std::isnan(color))
            m_lineColor = declaration->getStyle("markerLineColor").toColor(DEFAULT_LINE_COLOR);
        const double thickness = declaration->getStyle("markerLineThickness").toNumber();
        if (!std::isnan(thickness))
            m_lineThickness = thickness;
    }
    // Comes last, since the controller's constructor already registers a listener on this object.
    m_controller = std::make_unique<TimelineMarkerController>(*this);
}

// Defined here, where TimelineMarkerController is complete, as the unique_ptr needs to delete it.
TimelineMarker::~TimelineMarker() = default;

ITimelineMarkerController& TimelineMarker::controller()
{
    return *m_controller;
}

void TimelineMarker::measure()
{
    setMeasuredWidth(0);
    setMeasuredHeight(0);
}

bool TimelineMarker::mayHit(double x, double y) const
{
    // The stage query below can ask this same object again; answering false lets it look past the
    // marker and ends the recursion.
    if (m_lookingBelow)
        return false;
    auto* stage = this->stage();
    // Only a point on the line or the head asks what lies below.
    if (!stage || !hitTestLocal(x, y))
        return true;
    // What the point would reach without the playhead.
    const auto at = localToGlobal({x, y});
    m_lookingBelow = true;
    const auto below = stage->objectUnderPoint(at.x, at.y);
    m_lookingBelow = false;
    // The object found may be a part inside the button, so its parents are checked too.
    for (const platform::display::DisplayObject* object = below.get(); object; object = object->parent())
        if (dynamic_cast<const gui::ArrowButton*>(object))
            return false;
    return true;
}

void TimelineMarker::drawMarker(double top, double bottom)
{
    auto& g = m_line->graphics();
    g.clear();
    g.lineStyle(m_lineThickness, m_lineColor, 1);
    ::gui::utils::Drawing::drawDashedLine(g, 0, top, 0, bottom, DASH, GAP);
    m_line->setCacheAsBitmap(true);
}

}  // namespace applications::cinefold::views
