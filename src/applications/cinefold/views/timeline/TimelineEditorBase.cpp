/*
 * Assembles a timeline editor from six parts and forwards outside calls to them. The order
 * matters: beforePreInit creates the parts through overridable factories, createChildren then
 * introduces them to one another and adds the chart as the container's element, and only after
 * that do the forwarding methods reach a connected set. Most forwarded calls go to the tracks
 * view, which is also the source of the data provider. Media objects go to both the controller and
 * the controls bar.
 */
#include "applications/cinefold/views/timeline/TimelineEditorBase.h"

#include "applications/cinefold/controllers/timeline/TimelineController.h"
#include "applications/cinefold/views/timeline/BaseResourceChart.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cinefold/views/timeline/RulerViewer.h"
#include "applications/cinefold/views/timeline/TimelineControllerViewerBase.h"
#include "applications/cinefold/views/timeline/TimelineViewerBase.h"

#include <cmath>

namespace applications::cinefold::views {

TimelineEditorBase::TimelineEditorBase() = default;

// The tracks view may outlive this container through other owners, and its pointer back does not
// keep the container alive. It is cleared only if it still points here, so an editor that has
// since taken over the view is left alone.
TimelineEditorBase::~TimelineEditorBase()
{
    if (m_resourceViewer && m_resourceViewer->timelineEditor().get() == this)
        m_resourceViewer->setTimelineEditor(nullptr);
}

// Runs the factories once. It is not called from the constructor, where a virtual call would not
// reach a subclass's override. Each part is assigned unconditionally, so a part set through a
// setter before this runs is replaced; set it afterwards, but before createChildren connects the
// parts.
void TimelineEditorBase::createParts()
{
    if (m_partsCreated)
        return;
    // Set before the factories run, so a factory that leads back here does not start a second
    // round.
    m_partsCreated = true;
    m_timelineController = createTimelineController();
    m_timelineControllerViewer = createTimelineControllerViewer();
    m_timelineViewer = createTimelineViewer();
    m_resourceChart = createResourceChart();
    m_resourceViewer = createResourceViewer();
    m_rulerViewer = createRulerViewer();
}

// This and the following factories are the points where a subclass supplies its own parts. They
// run in the order listed in createParts, so the resource viewer factory, for example, can already
// use the chart.
std::shared_ptr<controllers::ITimelineController> TimelineEditorBase::createTimelineController()
{
    return std::make_shared<controllers::TimelineController>();
}

std::shared_ptr<TimelineControllerViewerBase> TimelineEditorBase::createTimelineControllerViewer()
{
    return std::make_shared<TimelineControllerViewerBase>();
}

std::shared_ptr<TimelineViewerBase> TimelineEditorBase::createTimelineViewer()
{
    return std::make_shared<TimelineViewerBase>();
}

std::shared_ptr<BaseResourceChart> TimelineEditorBase::createResourceChart()
{
    return std::make_shared<BaseResourceChart>();
}

std::shared_ptr<BaseResourceViewer> TimelineEditorBase::createResourceViewer()
{
    return std::make_shared<BaseResourceViewer>();
}

std::shared_ptr<IRulerViewerBase> TimelineEditorBase::createRulerViewer()
{
    return std::make_shared<RulerViewer>();
}

// Like the other part setters, this only swaps the pointer. Parts that createChildren has already
// connected keep the object they were given.
void TimelineEditorBase::setTimelineController(std::shared_ptr<controllers::ITimelineController> value)
{
    m_timelineController = std::move(value);
}

void TimelineEditorBase::setTimelineControllerViewer(std::shared_ptr<TimelineControllerViewerBase> value)
{
    m_timelineControllerViewer = std::move(value);
}

void TimelineEditorBase::setTimelineViewer(std::shared_ptr<TimelineViewerBase> value)
{
    m_timelineViewer = std::move(value);
}

void TimelineEditorBase::setResourceChart(std::shared_ptr<BaseResourceChart> value)
{
    m_resourceChart = std::move(value);
}

// Gives out the tracks view by its interface; the controls bar uses this to reach the command
// history and to recognise text graphics.
std::shared_ptr<timeline::ITimelineResourceViewer> TimelineEditorBase::resourceViewer() const
{
    return m_resourceViewer;
}

void TimelineEditorBase::setResourceViewer(std::shared_ptr<BaseResourceViewer> value)
{
    m_resourceViewer = std::move(value);
}

void TimelineEditorBase::setRulerViewer(std::shared_ptr<IRulerViewerBase> value)
{
    m_rulerViewer = std::move(value);
}

void TimelineEditorBase::beforePreInit()
{
    SkinnableContainer::beforePreInit();
    // Must happen before createChildren, which connects whatever parts exist by then.
    createParts();
}

void TimelineEditorBase::createChildren()
{
    SkinnableContainer::createChildren();
    // The checks guard only the part being called. A missing part is still handed to the others as
    // a null pointer.
    if (m_timelineController)
        m_timelineController->setView(m_timelineControllerViewer);
    if (m_resourceChart)
        m_resourceChart->setTimelineViewer(m_timelineViewer);
    // The pointer passed below has no control block, so it never deletes the container, but a
    // weak_ptr made from it counts as expired at once. The receiver has to keep it as a
    // shared_ptr.
    if (m_resourceViewer) {
        // The container owns the tracks view: the view gets a pointer that does not own the container, and
        // the container's destructor takes it back.
        m_resourceViewer->setTimelineEditor(std::shared_ptr<platform::ui::UIComponent>(std::shared_ptr<void>(), this));
        m_resourceViewer->setTimelineController(m_timelineController);
    }
    if (m_timelineViewer)
        m_timelineViewer->setResourceViewer(m_resourceViewer);
    if (m_resourceChart) {
        m_resourceChart->setResourceViewer(m_resourceViewer);
        // Despite the setter's name, the chart receives the controls bar here and not the timeline
        // controller.
        m_resourceChart->setTimelineController(m_timelineControllerViewer);
        m_resourceChart->setRulerViewer(m_rulerViewer);
        // The chart fills the container unless a subclass sized it.
        if (std::isnan(m_resourceChart->explicitWidth()) && std::isnan(m_resourceChart->percentWidth()))
            m_resourceChart->setPercentWidth(100);
        // NaN stands for a size that was not set. Width and height are judged separately: a
        // subclass that gives only a width of 600 keeps it and still gets a height of 100 percent.
        if (std::isnan(m_resourceChart->explicitHeight()) && std::isnan(m_resourceChart->percentHeight()))
            m_resourceChart->setPercentHeight(100);
        // The chart becomes the only element. The other parts are not added here, only passed to
        // the chart.
        removeAllElements();
        addElement(m_resourceChart);
    }
}

// Reads from the controls bar alone, so without a bar the result is null even if the controller
// was given a container.
std::shared_ptr<ICompositeMediaContainer> TimelineEditorBase::mediaContainer() const
{
    return m_timelineControllerViewer ? m_timelineControllerViewer->mediaContainer() : nullptr;
}

void TimelineEditorBase::setMediaContainer(const std::shared_ptr<ICompositeMediaContainer>& value)
{
    if (m_timelineController)
        m_timelineController->setMediaContainer(value);
    if (m_timelineControllerViewer)
        m_timelineControllerViewer->setMediaContainer(value);
}

std::shared_ptr<ICompositeMediaControllerViewer> TimelineEditorBase::mediaControllerViewer() const
{
    return m_timelineControllerViewer ? m_timelineControllerViewer->mediaControllerViewer() : nullptr;
}

void TimelineEditorBase::setMediaControllerViewer(const std::shared_ptr<ICompositeMediaControllerViewer>& value)
{
    if (m_timelineController)
        m_timelineController->setMediaControllerViewer(value);
    if (m_timelineControllerViewer)
        m_timelineControllerViewer->setMediaControllerViewer(value);
}

// Nothing is stored here: without a tracks view the value is lost, so call this after the parts
// have been created.
void TimelineEditorBase::setCanvas(const std::shared_ptr<ICompositeMediaPlayer>& value)
{
    if (m_resourceViewer)
        m_resourceViewer->setViewer(value);
}

// Reaches both views, each through its own call, while clear and the methods after it concern the
// tracks view alone and do nothing without one.
void TimelineEditorBase::invalidate()
{
    if (m_timelineViewer)
        m_timelineViewer->invalidate();
    if (m_resourceViewer)
        m_resourceViewer->invalidateData();
}

void TimelineEditorBase::clear()
{
    if (m_resourceViewer)
        m_resourceViewer->clear();
}

void TimelineEditorBase::updateItems()
{
    if (m_resourceViewer)
        m_resourceViewer->updateItems(nullptr);
}

void TimelineEditorBase::createInstances(const std::shared_ptr<kernel::content::MediaClip>& clip)
{
    if (m_resourceViewer)
        m_resourceViewer->createInstances(clip);
}

void TimelineEditorBase::onZoom()
{
    if (m_resourceViewer)
        m_resourceViewer->onZoom();
}

void TimelineEditorBase::onPositionChange(kernel::events::CustomMediaEvent& event)
{
    if (m_resourceViewer)
        m_resourceViewer->onPositionChange(event);
}

// Null until the tracks view exists, so callers must check the result.
std::shared_ptr<data::MediaClipCollection> TimelineEditorBase::dataProvider() const
{
    return m_resourceViewer ? m_resourceViewer->dataProvider() : nullptr;
}

}  // namespace applications::cinefold::views
