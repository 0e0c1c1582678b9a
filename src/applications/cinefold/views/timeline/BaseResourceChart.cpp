/*
 * Lays out the timeline editor's three parts by deferred passes: a setter only stores the child
 * and flags it, commitProperties puts it in at its depth, and updateDisplayList moves and sizes
 * what is there. A layout pass at an unchanged size is skipped, so a change that moves parts
 * without resizing the chart has to go through relayout. The header column's collapse event takes
 * that same way. Access to the tracks view passes through the header column and finds nothing
 * while there is none.
 */
#include "applications/cinefold/views/timeline/BaseResourceChart.h"

#include "applications/cinefold/controls/layerSoundControl/LayerSoundEvent.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cinefold/views/timeline/IRulerViewerBase.h"
#include "applications/cinefold/views/timeline/TimelineControllerViewerBase.h"
#include "applications/cinefold/views/timeline/TimelineViewerBase.h"

namespace applications::cinefold::views {

namespace {

using Settings = gui::Settings;
using LayerSoundEvent = controls::LayerSoundEvent;

}  // namespace

BaseResourceChart::BaseResourceChart() = default;

BaseResourceChart::~BaseResourceChart()
{
    // The column is shared and may outlive the chart, so the one subscription made on it ends
    // here.
    if (m_timelineViewer)
        m_timelineViewer->removeEventListener(LayerSoundEvent::COLLAPSE_EXPAND_ON_HORIZONTAL, this,
            &BaseResourceChart::onCollapseExpandOnHorizontal);
}

void BaseResourceChart::setTimelineController(std::shared_ptr<TimelineControllerViewerBase> value)
{
    // Setting the same bar again must not take it out and put it back in.
    if (!value || value == m_timelineController)
        return;
    // A bar replaced before commitProperties ran was never added, so the parent is checked before
    // removing it.
    if (m_timelineController && m_timelineController->parent() == this)
        removeChild(m_timelineController);
    m_timelineController = std::move(value);
    m_timelineControllerToAdd = true;
    invalidateProperties();
}

void BaseResourceChart::setRulerViewer(std::shared_ptr<IRulerViewerBase> value)
{
    if (!value || value == m_rulerViewer)
        return;
    if (m_rulerViewer && m_rulerViewer->parent() == this)
        removeChild(m_rulerViewer);
    m_rulerViewer = std::move(value);
    m_rulerViewerToAdd = true;
    invalidateProperties();
}

// Unlike the two setters above, this one accepts null, which takes the column out and leaves
// resourceViewer() with nothing to return.
void BaseResourceChart::setTimelineViewer(std::shared_ptr<TimelineViewerBase> value)
{
    if (value == m_timelineViewer)
        return;
    if (m_timelineViewer) {
        // The listener has to come off while the member still points to the old column.
        m_timelineViewer->removeEventListener(LayerSoundEvent::COLLAPSE_EXPAND_ON_HORIZONTAL, this,
            &BaseResourceChart::onCollapseExpandOnHorizontal);
        if (m_timelineViewer->parent() == this)
            removeChild(m_timelineViewer);
    }
    m_timelineViewer = std::move(value);
    if (m_timelineViewer)
        m_timelineViewer->addEventListener(LayerSoundEvent::COLLAPSE_EXPAND_ON_HORIZONTAL, this,
            &BaseResourceChart::onCollapseExpandOnHorizontal);
    // Assigning the test, not just true, also cancels an add still pending for an earlier column
    // when the new value is null.
    m_timelineViewerToAdd = m_timelineViewer != nullptr;
    invalidateProperties();
}

std::shared_ptr<BaseResourceViewer> BaseResourceChart::resourceViewer() const
{
    return m_timelineViewer ? m_timelineViewer->resourceViewer() : nullptr;
}

void BaseResourceChart::setResourceViewer(const std::shared_ptr<BaseResourceViewer>& value)
{
    if (m_timelineViewer)
        m_timelineViewer->setResourceViewer(value);
}

void BaseResourceChart::setTimelineControllerPosition(const platform::display::geom::Point& value)
{
    // The position is no part of the size check in updateDisplayList, hence relayout instead of a
    // plain invalidation.
    m_timelineControllerPosition = value;
    relayout();
}

void BaseResourceChart::invalidate()
{
    if (m_timelineViewer)
        m_timelineViewer->invalidate();
}

void BaseResourceChart::createChildren()
{
    initializeStyles();
    UIComponent::createChildren();
}

void BaseResourceChart::initializeStyles()
{
    m_drawBackground = getStyle(DRAW_BACKGROUND_STYLE).toBoolean();
    m_backgroundColor = getStyle(BACKGROUND_COLOR_STYLE).toColor(0);
}

void BaseResourceChart::commitProperties()
{
    UIComponent::commitProperties();
    // The header column lowest, the ruler viewer above it, the controls bar on top, whenever each arrives.
    int below = 0;
    // Counts the children already lying beneath the next one. With column and ruler in place the
    // bar goes in at 2, with only one of them at 1. A ruler that arrives after the bar goes in at
    // 1 and pushes the bar up to 2.
    if (m_timelineViewer) {
        if (m_timelineViewerToAdd) {
            addChildAt(m_timelineViewer, 0);
            m_timelineViewerToAdd = false;
        }
        if (m_timelineViewer->parent() == this)
            ++below;
    }
    if (m_rulerViewer) {
        if (m_rulerViewerToAdd) {
            addChildAt(m_rulerViewer, below);
            // The tracks view moves the ruler with its scrolling and zoom, so it is given the
            // ruler viewer as this is added.
            if (auto tracks = resourceViewer())
                tracks->setRulerViewer(m_rulerViewer);
            m_rulerViewerToAdd = false;
        }
        if (m_rulerViewer->parent() == this)
            ++below;
    }
    if (m_timelineController && m_timelineControllerToAdd) {
        addChildAt(m_timelineController, below);
        m_timelineControllerToAdd = false;
    }
    invalidateSize();
}

void BaseResourceChart::updateDisplayList(double w, double h)
{
    UIComponent::updateDisplayList(w, h);
    // The remembered size starts as NaN, which equals nothing, so the first pass gets through.
    if (w == m_lastWidth && h == m_lastHeight)
        return;
    m_lastWidth = w;
    m_lastHeight = h;

    graphics().clear();
    if (m_drawBackground) {
        graphics().beginFill(m_backgroundColor);
        graphics().drawRect(0, 0, w, h);
        graphics().endFill();
    }

    const double x0 = m_timelineControllerPosition.x;
    const double y0 = m_timelineControllerPosition.y;
    const double barHeight = Settings::TIMELINE_CONTROLLER_HEIGHT;
    const double headerWidth = Settings::LAYER_CONTROL_WIDTH;
    const double rulerHeight = Settings::RULER_HEIGHT;
    // The width the headers have given up. With headers of 200 and 150 collapsed, the ruler starts
    // at 50 and is w - 50 wide, so its right edge stays at w.
    const double collapsed = m_timelineViewer ? m_timelineViewer->differenceOnHorizontal() : 0;

    if (m_timelineController) {
        m_timelineController->move(x0, y0);
        m_timelineController->setActualSize(w, barHeight);
    }
    if (m_rulerViewer) {
        m_rulerViewer->move(headerWidth - collapsed, y0 + barHeight);
        m_rulerViewer->setActualSize(w - headerWidth + collapsed, h + rulerHeight);
    }
    if (m_timelineViewer) {
        // The column takes the height left under the bar, the ruler, a one pixel gap and the
        // marker row.
        const double top = y0 + barHeight + rulerHeight + 1 + Settings::MARKER_LAYER_HEIGHT;
        m_timelineViewer->move(0, top);
        m_timelineViewer->setActualSize(w, h - top);
    }
}

void BaseResourceChart::onCollapseExpandOnHorizontal(platform::core::Event&)
{
    relayout();
}

void BaseResourceChart::relayout()
{
    // One NaN is enough, since the size check needs both width and height to match before it
    // skips.
    m_lastWidth = std::numeric_limits<double>::quiet_NaN();
    invalidateDisplayList();
}

}  // namespace applications::cinefold::views
