/*
 * Handles a drag over the timeline from start to finish and scrolls the view while the pointer
 * rests near its left or right edge. The drag events are passed on to m_dragHandler, with checks
 * and tracking around them. Auto-scrolling is a small state machine over m_scrollDirection,
 * m_scrollFrameListening and m_scrollStage: autoScrollTheTimeline starts it, updateScrollOnDrag
 * advances it once per frame, and onDragStopped clears all three. Drops that a track refuses are
 * offered to the first track whose type suits the dragged media.
 */
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"

#include "applications/cinefold/controls/timeline/IDragHandler.h"
#include "applications/cinefold/controls/timeline/ISimpleTimelineContainer.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "applications/cms/ICMSContext.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "gui/controls/media/MediaInfo.h"
#include "gui/events/ItemEvent.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FrameSource.h"
#include "platform/ui/DragEvent.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/DragSource.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::views {

using foundation::utils::logging::CustomLogger;
using platform::display::PointerEvent;

void BaseResourceViewer::onStartDragHandler(::gui::events::ItemEvent& event)
{
    CustomLogger::getInstance(this).debug("Drag started");
    // Cleared here so that onEndDragHandler can tell whether this particular drag produced an
    // item.
    m_newItemCreated = false;
    m_dragHandler->onStartDragHandler(event);
}

void BaseResourceViewer::onDragHandler(::gui::events::ItemEvent& event)
{
    // While the tracks scroll under the playhead, the drag handler does not move it.
    if (m_scrollDirection != 0 || ::gui::controls::layout::LayoutEngine::getInstance().animating())
        return;
    m_dragHandler->onDragHandler(event);
}

// If m_newItemCreated is still false when the drag ends, the drag added nothing and is tracked as
// an add with success false. The handler is told of the end before auto-scrolling is shut down.
void BaseResourceViewer::onEndDragHandler(::gui::events::ItemEvent& event)
{
    CustomLogger::getInstance(this).debug("Drag ended");
    auto workspace = context();
    if (!m_newItemCreated && workspace) {
        namespace logging = foundation::applications::cms::logging;
        logging::EventTrackerFactory::instance().track(logging::Events::CATEGORY_TIMELINE,
            logging::Events::EVENT_ADD_TO_TIMELINE,
            platform::core::Variant::object({{"success", platform::core::Variant(false)},
                {"path", platform::core::Variant(workspace->calculateCurrentPath())}}));
    } else {
        m_newItemCreated = false;
    }
    m_dragHandler->onEndDragHandler(event);
    onDragStopped();
}

// Returns 1 near the right edge, -1 near the left and 0 elsewhere, including outside the view.
// With a width of 800 and a tolerance of 20, x from 780 to 800 gives 1 and x from 0 to 20 gives
// -1. The right edge is tested first, so it wins in a view too narrow to keep the two zones apart.
int32_t BaseResourceViewer::getScrollDirection(double tolerance) const
{
    const double x = mouseX();
    const double y = mouseY();
    if (y < 0 || y > height())
        return 0;
    if (x >= width() - tolerance && x <= width())
        return 1;
    if (x >= 0 && x <= tolerance)
        return -1;
    return 0;
}

void BaseResourceViewer::autoScrollTheTimeline(platform::core::Event*)
{
    // A running scroll is taken down first, so repeated calls do not stack listeners and a pointer
    // that has left the edge zone stops the scroll.
    if (m_scrollDirection != 0 || m_scrollFrameListening)
        onDragStopped();
    const int32_t direction = getScrollDirection(AUTOSCROLL_TOLERANCE);
    if (direction == 0 || ::gui::controls::layout::LayoutEngine::getInstance().animating())
        return;
    const int64_t time = timeAt(horizontalScrollPosition() + mouseX());
    const int64_t playhead = m_model.markerPosition();
    // The playhead jumps to the pointer only if that carries it further in the scroll direction;
    // otherwise the first step would pull it backwards.
    if ((direction > 0 && time > playhead) || (direction < 0 && time < playhead))
        m_model.setMarkerPosition(static_cast<int32_t>(std::max<int64_t>(0, time)));
    m_scrollDirection = direction;
    if (auto* stage = this->stage()) {
        stage->addEventListener(PointerEvent::POINTER_UP, this, &BaseResourceViewer::onStageMouseUp);
        // The stage is remembered because the listener has to come off the same stage, even if
        // this view has since left it.
        m_scrollStage = std::static_pointer_cast<platform::display::DisplayObject>(stage->shared_from_this());
    }
    addEventListener(platform::runtime::FrameSource::FRAME, this, &BaseResourceViewer::updateScrollOnDrag);
    m_scrollFrameListening = true;
}

// Moves the playhead by one step and then scrolls by the distance the marker really travelled,
// which keeps the marker at the same place on screen. If the marker goes from x 500 to 512, a
// scroll position of 300 becomes 312. This relies on setMarkerPosition updating the marker's x
// before it returns.
void BaseResourceViewer::updateScrollOnDrag(platform::core::Event&)
{
    if (m_scrollDirection == 0)
        return;
    // The cast drops the fraction, so a ratio of 2.5 counts as 2. The max below keeps the factor
    // at 1 or more, so a ratio under 1 cannot bring the step to zero.
    const auto zoomSteps = static_cast<int64_t>(data::ModelLocator::MAX_ZOOM / m_model.zoom());
    const int64_t step = static_cast<int64_t>(autoScrollSpeed()) * managers::SMILManagerBase::KEYFRAME_INTERVAL_MS *
                         std::max<int64_t>(1, zoomSteps);
    const double stepPixels = static_cast<double>(step) * m_model.scaleFactor() * width();
    auto* marker = timelineMarker();
    const double before = marker ? marker->x() : 0;
    const double position = horizontalScrollPosition();
    if (m_scrollDirection > 0) {
        const double maximum = maxHorizontalScrollPosition();
        // A step that would pass the end snaps to the limit and ends the scroll, leaving the
        // playhead where it was for this frame. The left edge is treated the same way with 0.
        if (position + stepPixels > maximum) {
            setHorizontalScrollPosition(maximum);
            onDragStopped();
            return;
        }
        m_model.setMarkerPosition(static_cast<int32_t>(m_model.markerPosition() + step));
    } else {
        if (position - stepPixels < 0) {
            setHorizontalScrollPosition(0);
            onDragStopped();
            return;
        }
        m_model.setMarkerPosition(static_cast<int32_t>(std::max<int64_t>(0, m_model.markerPosition() - step)));
    }
    const double after = marker ? marker->x() : 0;
    setHorizontalScrollPosition(position + (after - before));
}

// Listening on the stage means that releasing the pointer outside this view ends the scroll as
// well.
void BaseResourceViewer::onStageMouseUp(platform::core::Event& event)
{
    onDragStopped(&event);
}

// Can be called at any time, also when no scroll is running: the weak stage reference may be empty
// and the frame listener is removed only if it was added. The event argument is not used.
void BaseResourceViewer::onDragStopped(platform::core::Event*)
{
    if (auto stage = m_scrollStage.lock())
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &BaseResourceViewer::onStageMouseUp);
    m_scrollStage.reset();
    if (m_scrollFrameListening)
        removeEventListener(platform::runtime::FrameSource::FRAME, this, &BaseResourceViewer::updateScrollOnDrag);
    m_scrollFrameListening = false;
    m_scrollDirection = 0;
}

void BaseResourceViewer::onDropRejected(platform::core::Event& event)
{
    auto* basic = dynamic_cast<foundation::utils::BasicEvent*>(&event);
    auto drag = basic ? basic->detail().asNative<platform::ui::DragEvent>() : nullptr;
    if (!drag || !drag->dragSource() || !drag->dragSource()->hasFormat("items"))
        return;
    const auto items = drag->dragSource()->dataForFormat("items");
    if (!items.isArray() || items.asArray().empty())
        return;
    // The first item alone decides the layer type, even when several are dragged.
    auto media = items.asArray().front().asNative<::gui::controls::media::MediaInfo>();
    if (!media)
        return;
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalName(media->logicalName);
    if (!model)
        return;
    std::string layerType;
    // Images share the video layer, so both kinds look for the same track type.
    if (std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model) ||
        std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model))
        layerType = "VIDEO_LAYER";
    else if (std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(model))
        layerType = "AUDIO_LAYER";
    else if (std::dynamic_pointer_cast<kernel::contentModels::SVGModel>(model))
        layerType = "SVG_LAYER";
    else
        return;
    TimelineContainerPtr chosen;
    for (const auto& track : m_timelines)
        if (track->type() == layerType) {
            chosen = track;
            break;
        }
    auto* target = chosen ? dynamic_cast<timeline::ISimpleTimelineContainer*>(chosen.get()) : nullptr;
    // The track that sent the event is ruled out as a target, since handing the drag back to it
    // could have it refused again. Both sides are compared as IEventDispatcher pointers so that
    // the addresses refer to the same base.
    if (!target || static_cast<platform::core::IEventDispatcher*>(chosen.get()) == event.currentTarget()) {
        platform::ui::DragManager::instance().showFeedback(platform::ui::DragManager::NONE);
        return;
    }
    // A rejected drop is completed on the chosen track, while any other event type is treated as
    // hovering and goes to acceptDropOver.
    if (event.type() == events::TimelineEvent::DROP_REJECTED)
        target->acceptDrop(*drag);
    else
        target->acceptDropOver(*drag);
}

}  // namespace applications::cinefold::views
