/*
 * Runs a drag as a sequence of start, any number of moves and an end. The start fixes the
 * playhead's range, paints the highlights and begins listening on the stage; the end undoes all
 * three. In between, each drag event is turned into a time, either from an item index or from a
 * pixel position, and written to the shared ModelLocator before the marker is redrawn. The last
 * snap is kept between events, because the track that takes the drop reads it afterwards to place
 * the clip exactly there.
 */
#include "applications/cinefold/controls/timeline/SimpleDragHandler.h"

#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/views/timeline/IDragView.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "applications/cinefold/views/timeline/ITimelineMarkerController.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "gui/events/ItemEvent.h"
#include "kernel/content/MediaClip.h"
#include "kernel/dataModel/AbstractModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/syncronization/BufferChannels.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::timeline {

using ::gui::events::ItemEvent;
using platform::display::PointerEvent;

namespace {

const std::string VIDEO_LAYER = "VIDEO_LAYER";

// The caption key of the tip a layer shows for a medium of this type; empty for none.
std::string tipKey(const std::string& contentType)
{
    // Pictures and transitions must match exactly, while a video matches by substring, so
    // "content_video_flash" and "content_video_h264" share the video tip. A type that fits none
    // gets no tip.
    if (contentType == "content_image_transition")
        return "TipTransitions";
    if (contentType == "content_image")
        return "TipImages";
    if (contentType.find("content_video") != std::string::npos)
        return "TipVideos";
    return {};
}

}  // namespace

const std::vector<std::string>& SimpleDragHandler::snapTypes()
{
    static const std::vector<std::string> types = {"content_video", "content_video_flash", "content_video_h264",
        "content_image", "content_image_transition"};
    return types;
}

SimpleDragHandler::SimpleDragHandler(views::IDragView& view) : m_view(view) {}

SimpleDragHandler::~SimpleDragHandler()
{
    // The stage holds a listener bound to this object, so it has to go before the object does.
    listenOnStage(false);
}

double SimpleDragHandler::pixelsPerMs() const
{
    // The scale factor is a share of the view's width for each millisecond: a factor of 0.0001 on
    // a view 1000 pixels wide gives 0.1 pixels per ms, so the snap distance of 500 ms spans 50
    // pixels.
    return data::ModelLocator::getInstance().scaleFactor() * m_view.width();
}

void SimpleDragHandler::movePlayhead(double position)
{
    // A negative position leaves the model alone, but the marker is still redrawn at the position
    // it had.
    if (position >= 0)
        data::ModelLocator::getInstance().setMarkerPosition(static_cast<int32_t>(position));
    if (auto* marker = m_view.timelineMarker())
        marker->controller().updatePosition();
}

void SimpleDragHandler::onDragHandler(ItemEvent& event)
{
    auto* track = dynamic_cast<TimelineContainer*>(event.target());
    if (!track)
        return;
    auto& model = data::ModelLocator::getInstance();
    // An event without a pixel position comes from a track that orders its clips by index, so the
    // playhead goes to the end of the clip before the drop.
    if (std::isnan(event.dragPos)) {
        const double n = event.newItemIndex;
        const double o = event.oldItemIndex;
        // Indices are counted with the dragged clip taken out. A drop at 3 of something new (old
        // -1) follows clip 2. Moving clip 1 to index 2 follows clip 2, because clip 1 still sits
        // in the list before it. Moving clip 5 to index 2 follows clip 1.
        const double reference = (o == -1 || o >= n) ? n - 1 : n;
        const auto clip = std::isnan(reference) ? nullptr : m_view.getClipAt(*track, static_cast<int>(reference));
        // No clip before the drop, as at index 0, puts the playhead at the start.
        const int32_t position = clip ? static_cast<int32_t>(clip->endTime()) : 0;
        if (position != model.markerPosition())
            model.setMarkerPosition(position);
        return;
    }
    const double perMs = pixelsPerMs();
    const double t = perMs > 0 ? event.dragPos / perMs : 0;
    // Left of the start the playhead keeps its place.
    const double dragged = t < 0 ? -1 : std::trunc(t);
    // Cleared before the search, so that a drop after an event that found nothing near does not
    // use an older snap.
    m_snapping.reset();
    if (track->type() != VIDEO_LAYER && m_view.syncType() == managers::SMILManagerBase::VIDEO_SYNC && t >= 0) {
        const auto candidates = kernel::syncronization::BufferChannels::getInstance().getClipsAtTimeForTypes(
            static_cast<uint32_t>(dragged), snapTypes());
        // The search runs from the back and stops at the first start in range, so among several
        // the last listed wins, which need not be the nearest.
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            const double start = (*it)->startTime();
            // The limit itself does not count: a start 499 ms away snaps, one 500 ms away does
            // not.
            if (std::abs(start - t) < SNAP_DISTANCE) {
                m_snapping = start;
                movePlayhead(start);
                return;
            }
        }
    }
    movePlayhead(dragged);
}

void SimpleDragHandler::onStartDragHandler(ItemEvent& event)
{
    // The dragged medium arrives either as a data item holding a clip or as its bare name. A data
    // item with other contents leaves the name empty.
    std::string logicalName;
    if (auto item = event.detail.asNative<kernel::dataModel::DataItem>()) {
        if (auto clip = std::dynamic_pointer_cast<kernel::content::MediaClip>(item->data()))
            logicalName = clip->logicalName();
    } else {
        logicalName = event.detail.toString();
    }
    if (auto* marker = m_view.timelineMarker()) {
        const double scale = data::ModelLocator::getInstance().scaleFactor();
        const double span = scale > 0 ? m_view.width() / scale : 0;
        marker->controller().setMaxMs(
            static_cast<uint32_t>(std::max<double>(m_view.totalTimelineDuration(), std::trunc(span))));
    }
    // Only a drag that a host reports from outside the timeline sets the layers' highlight flag.
    highlightLayers(logicalName, dynamic_cast<ITimelineContainer*>(event.currentTarget()) == nullptr);
    listenOnStage(true);
}

void SimpleDragHandler::highlightLayers(const std::string& logicalName, bool flag)
{
    // Set here and not in the start handler, so the flag goes up together with the highlights.
    m_isDragging = true;
    auto shape = m_view.timelineHighlight();
    if (shape)
        shape->graphics().clear();
    const auto* stage = m_view.stage();
    const double stageWidth = stage ? stage->stageWidth() : 0;
    const auto tracks = m_view.timelines();
    for (auto it = tracks.rbegin(); it != tracks.rend(); ++it) {
        const auto& track = *it;
        if (!track)
            continue;
        // A track counts as refusing until layerSupports says otherwise; a track that accepts is
        // painted in its own clip colour.
        uint32_t color = UNSUPPORTED_COLOR;
        double alpha = UNSUPPORTED_ALPHA;
        if (track->layerSupports(logicalName)) {
            const auto& layer = track->layerData();
            if (auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::dataModel::AbstractModel>(
                    logicalName)) {
                const std::string key = tipKey(model->contentType());
                // The tip is set before the highlight is switched, so it is already in place when
                // the layer reacts to the switch.
                if (!key.empty())
                    layer->setHighlightTip(foundation::kernel::captions::CaptionManager::getCaption(key));
            }
            layer->setHighlight(flag);
            color = track->rendererBackgroundColor();
            alpha = SUPPORTED_ALPHA;
        }
        if (shape) {
            auto& g = shape->graphics();
            g.beginFill(color, alpha);
            g.drawRect(track->x(), track->y(), stageWidth, track->height());
            g.endFill();
        }
    }
    // The blend mode stays on for the whole drag; onEndDragHandler sets it back to normal.
    if (shape)
        shape->setBlendMode(platform::display::BlendMode::HARDLIGHT);
}

void SimpleDragHandler::hideAllLayerHighlights(bool withAnimation)
{
    for (const auto& track : m_view.timelines()) {
        const auto& layer = track ? track->layerData() : nullptr;
        if (!layer)
            continue;
        layer->setHighlightTip(std::nullopt);
        // The animation flag is borrowed for this one switch and then put back, so the caller's
        // choice does not stick to the layer.
        const bool previous = layer->highlightWithAnimation();
        layer->setHighlightWithAnimation(withAnimation);
        layer->setHighlight(false);
        layer->setHighlightWithAnimation(previous);
    }
}

void SimpleDragHandler::onEndDragHandler(ItemEvent&)
{
    // Takes back the wider range set at the start, leaving the playhead limited to the timeline's
    // real duration.
    if (auto* marker = m_view.timelineMarker())
        marker->controller().setMaxMs(m_view.totalTimelineDuration());
    m_isDragging = false;
    hideAllLayerHighlights(true);
    if (auto shape = m_view.timelineHighlight()) {
        shape->graphics().clear();
        shape->setBlendMode(platform::display::BlendMode::NORMAL);
    }
    listenOnStage(false);
}

void SimpleDragHandler::listenOnStage(bool on)
{
    // The listener is taken off the stage it was put on, which is remembered weakly because the
    // view may have left that stage or the stage may be gone. Removing first also keeps repeated
    // starts from adding a second listener.
    if (auto stage = m_stage.lock())
        stage->removeEventListener(PointerEvent::POINTER_MOVE, this, &SimpleDragHandler::onStageMouseMove);
    m_stage.reset();
    if (!on)
        return;
    auto* stage = m_view.stage();
    if (!stage)
        return;
    stage->addEventListener(PointerEvent::POINTER_MOVE, this, &SimpleDragHandler::onStageMouseMove);
    m_stage = std::static_pointer_cast<platform::display::DisplayObject>(stage->shared_from_this());
}

void SimpleDragHandler::onStageMouseMove(PointerEvent& event)
{
    m_view.autoScrollTheTimeline(&event);
}

}  // namespace applications::cinefold::timeline
