/*
 * Keeps one timeline clip consistent while it is edited and tells listeners what changed. New
 * times are snapped, counted in the shared timing counter and, while m_updatePointsOnResize is on,
 * carried over to the volume envelope, whose end points follow the in and out points. Length and
 * content type come from the model registered under the logical name unless they were set on the
 * clip. The model found is cached until the registry or the name changes.
 */
#include "kernel/content/MediaClip.h"

#include "foundation/utils/IndexableVariants.h"
#include "foundation/utils/TimeFormatter.h"
#include "kernel/contentModels/StreamModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/AbstractModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/filters/FilterManager.h"
#include "platform/runtime/UID.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kernel::content {

using events::MediaClipEvent;

MediaClip::MediaClip(std::string logicalName, std::string uid)
    : m_logicalName(std::move(logicalName)), m_uid(uid.empty() ? platform::runtime::UID::create() : std::move(uid))
{
    registerIndexable();
    // Must come before createPropertyGraph, which spans the envelope over the in and out points.
    // m_duration is still -1 here, so the length comes from the model: a stream of 10013.7 ms
    // gives an out point of 10013, an unregistered name gives 0.
    m_outPoint = static_cast<uint32_t>(std::trunc(duration()));
    noteTimingChange();
    createPropertyGraph();
}

// The points are snapped here because this path does not go through the setters; no event is sent
// for them.
MediaClip::MediaClip(std::string logicalName, std::string uid, uint32_t inPoint, uint32_t outPoint,
    PropertyGraphPtr envelope)
    : m_inPoint(snapped(inPoint)), m_outPoint(snapped(outPoint)), m_logicalName(std::move(logicalName)),
      m_uid(uid.empty() ? platform::runtime::UID::create() : std::move(uid)), m_propertyGraph(std::move(envelope))
{
    registerIndexable();
    noteTimingChange();
    if (!m_propertyGraph)
        createPropertyGraph();
}

// The local static runs both registrations once, when the first clip is built; later calls find it
// set.
void MediaClip::registerIndexable()
{
    // Clips held as dynamic values in a list are numbered by it as well.
    static const bool registered = (foundation::utils::IndexableVariants::add<MediaClip>(),
        foundation::utils::IndexableVariants::add<kernel::dataModel::IBaseObject>(), true);
    (void)registered;
}

// CORRECT_POSITION is read at each call, so switching it affects times set from then on, not those
// already stored.
uint32_t MediaClip::snapped(uint32_t value)
{
    return CORRECT_POSITION ? foundation::utils::TimeFormatter::correctTimeForFPS(value, 25) : value;
}

void MediaClip::dispatchClipEvent(const std::string& type)
{
    // Clips are built in bulk by readers: no event is made while nobody listens.
    if (!mayHaveListeners() || !hasEventListener(type))
        return;
    dispatchEvent(MediaClipEvent::make(type));
}

// Announces even when the value did not change, and with a plain Event rather than a
// MediaClipEvent.
void MediaClip::setSelected(bool value)
{
    m_selected = value;
    if (hasEventListener(MediaClipEvent::SELECTED_CHANGED))
        dispatchEvent(platform::core::Event::make(MediaClipEvent::SELECTED_CHANGED));
}

const std::string& MediaClip::knownContentType() const
{
    // A miss is not remembered, so a model registered later is found by the next read. A stored
    // type stays until setContentType replaces it or, given no value, makes the next read ask the
    // model again.
    if (!m_contentType)
        if (auto model = dataModel::ObjectFactory::getObjectByLogicalNameAs<dataModel::AbstractModel>(m_logicalName))
            m_contentType = model->contentType();
    // Static, so that the reference returned stays valid after the call.
    static const std::string none;
    return m_contentType ? *m_contentType : none;
}

// The envelope lies in media time, which the start does not touch, so only the counter has to
// rise; without that, records of clip timings would look current.
void MediaClip::setStartTime(uint32_t value)
{
    m_startTime = snapped(value);
    noteTimingChange();
}

void MediaClip::setInPoint(uint32_t value)
{
    // Stored before the envelope is updated: updateGraphPointsAtPosition tells which end to move
    // by comparing the position with m_inPoint and m_outPoint. It gets the snapped value for the
    // same reason, as the raw argument might match neither.
    m_inPoint = snapped(value);
    noteTimingChange();
    if (m_updatePointsOnResize) {
        updateGraphPointsAtPosition(m_inPoint);
        dispatchClipEvent(MediaClipEvent::IN_POINT_CHANGED);
    }
}

void MediaClip::setOutPoint(uint32_t value)
{
    m_outPoint = snapped(value);
    noteTimingChange();
    // When this is off, the envelope keeps its old end and no event goes out; the timing counter
    // alone shows the change.
    if (m_updatePointsOnResize) {
        updateGraphPointsAtPosition(m_outPoint);
        dispatchClipEvent(MediaClipEvent::OUT_POINT_CHANGED);
    }
}

void MediaClip::setVolume(double value)
{
    m_volume = value;
    dispatchClipEvent(MediaClipEvent::VOLUME_CHANGED);
}

const filters::Filters& MediaClip::filters() const
{
    return m_applyFilters ? m_filters : m_dummyFilters;
}

void MediaClip::setFilters(filters::Filters value)
{
    m_filters = std::move(value);
    // Taken from the stored list, not from filters(), so m_applyFilters has no say in it; an empty
    // list clears the flag.
    m_thumbnailNeedsFilters = !m_filters.empty();
    dispatchClipEvent(MediaClipEvent::FILTERS_APPLIED);
}

void MediaClip::setIsLocked(bool value)
{
    m_isLocked = value;
    // A clip without listeners of its own still asks willTrigger when it has an event parent.
    if ((mayHaveListeners() || eventParent()) && willTrigger(MediaClipEvent::LOCK_GRAPH_EVENT))
        dispatchEvent(platform::core::Event::make(MediaClipEvent::LOCK_GRAPH_EVENT));
}

void MediaClip::setPropertyGraph(PropertyGraphPtr graph)
{
    m_propertyGraph = std::move(graph);
    dispatchClipEvent(MediaClipEvent::UPDATE_GRAPH_POINTS_EVENT);
}

PropertyGraph::Points MediaClip::graphPoints() const
{
    if (!m_propertyGraph || !m_propertyGraph->graphPoints())
        return {};
    // While a caller keeps this list, the points have a second holder, and
    // updateGraphPointsAtPosition then replaces an end point instead of moving it.
    return *m_propertyGraph->graphPoints();
}

void MediaClip::setGraphPoints(PropertyGraph::Points points)
{
    // Without an envelope the points are dropped and no event is sent.
    if (!m_propertyGraph)
        return;
    m_propertyGraph->setGraphPoints(std::move(points));
    dispatchClipEvent(MediaClipEvent::UPDATE_GRAPH_POINTS_EVENT);
}

const dataModel::BaseObject* MediaClip::model() const
{
    // The registry holds what it lists: the pointers stay good while it has not changed.
    if (m_modelAt != dataModel::ObjectFactory::changes()) {
        // A miss is cached as null as well. m_stream is refreshed together with m_model, so it may
        // be read only after a call of model().
        auto found = dataModel::ObjectFactory::getObjectByLogicalName(m_logicalName);
        m_model = found.get();
        m_stream = dynamic_cast<const contentModels::StreamModel*>(m_model);
        m_modelAt = dataModel::ObjectFactory::changes();
    }
    return m_model;
}

double MediaClip::duration() const
{
    if (m_duration != -1)
        return m_duration;
    const auto* found = model();
    if (!found)
        return 0;
    // A stream still marked as a proxy falls through to the default length, as do models that are
    // not streams.
    if (m_stream && !m_stream->proxy())
        return m_stream->duration();
    return defaultDuration;
}

// An unknown or proxy model counts as limited. A video is asked before the stream test, so a
// loopable one may be stretched beyond its media; of the rest, streams are limited and others,
// such as pictures, are not.
bool MediaClip::durationLimit() const
{
    const auto* found = model();
    if (!found || found->proxy())
        return true;
    if (const auto* video = dynamic_cast<const contentModels::VideoModel*>(found))
        return !video->isLoopable();
    return m_stream != nullptr;
}

// The mute flag does not enter here; a caller has to ask mute() as well.
platform::media::SoundTransform MediaClip::soundTransform() const
{
    return platform::media::SoundTransform(m_volume, m_pan);
}

// Sets this side of the link only, and weakly, so neighbours do not keep each other alive.
void MediaClip::setLeftClip(const std::shared_ptr<MediaClip>& clip)
{
    m_leftClip = clip;
    dispatchClipEvent(MediaClipEvent::NEIGHBOUR_CHANGED);
}

void MediaClip::setRightClip(const std::shared_ptr<MediaClip>& clip)
{
    m_rightClip = clip;
    dispatchClipEvent(MediaClipEvent::NEIGHBOUR_CHANGED);
}

std::shared_ptr<MediaClip> MediaClip::createClone() const
{
    return std::make_shared<MediaClip>(m_logicalName);
}

// The copy gets a uid of its own and no neighbours; selection, lock and index start at their
// defaults.
std::shared_ptr<MediaClip> MediaClip::clone() const
{
    auto copy = createClone();
    copy->setContentType(m_contentType);
    copy->setLayerType(m_layerType);
    copy->setLayerId(m_layerId);
    copy->setLabel(m_label);
    copy->setStartTime(m_startTime);
    copy->setInPoint(m_inPoint);
    copy->setOutPoint(m_outPoint);
    copy->setVolume(m_volume);
    copy->setMute(m_mute);
    copy->setPan(m_pan);
    copy->setApplyFilters(m_applyFilters);
    // Copies m_filters rather than filters(), so a clip whose filters are switched off still hands
    // its list on.
    copy->setFilters(filters::FilterManager::cloneFilters(m_filters));
    if (hasExplicitDuration())
        copy->setDuration(m_duration);
    // Has to come after the in and out points: their setters reshape the copy's provisional
    // envelope, which is replaced here.
    copy->setPropertyGraph(m_propertyGraph ? m_propertyGraph->clone() : nullptr);
    return copy;
}

void MediaClip::createPropertyGraph()
{
    m_propertyGraph = std::make_shared<PropertyGraph>(m_inPoint, m_outPoint, 1.0);
}

void MediaClip::updateGraphPointsAtPosition(uint32_t position)
{
    if (!m_propertyGraph || !m_propertyGraph->graphPoints())
        return;
    const PropertyGraph::Points& old = *m_propertyGraph->graphPoints();
    // An envelope without points has no ends to move.
    if (old.empty())
        return;
    using Point = PropertyGraph::Point;
    const double at = position;
    const std::size_t n = old.size();
    // Where the new list is the old one with its end point replaced, and nothing else holds that point,
    // the point itself is moved.
    const auto moveInPlace = [&](const std::shared_ptr<Point>& end, double y) {
        // A count of 1 means that the envelope's own list is the sole holder, so nobody else sees
        // the point change.
        if (end.use_count() != 1)
            return false;
        end->x = at;
        end->y = y;
        return true;
    };
    // An end point that lies at the position already, before (or after) all the others, keeps its
    // value there: nothing moves, so nothing needs a copy either, wherever else the point is held.
    const bool atIn = position == m_inPoint;
    if (n >= 2 && (atIn || position == m_outPoint)) {
        const auto& end = atIn ? old.front() : old.back();
        const auto others = atIn ? std::span(old).subspan(1) : std::span(old).first(n - 1);
        // A non-finite step between the first two values takes the long way, where getValueAtTime
        // decides the value.
        if (end->x == at && (!atIn || std::isfinite(old[1]->y - end->y)) &&
            std::all_of(others.begin(), others.end(), [&](const auto& point) { return atIn ? point->x > at : point->x < at; })) {
            dispatchClipEvent(MediaClipEvent::UPDATE_GRAPH_POINTS_EVENT);
            return;
        }
    }
    bool moved = false;
    PropertyGraph::Points points;
    if (position == m_inPoint) {
        std::size_t first = 0;
        double y;
        // Extending to the left holds the first value. Points (1000, 1), (5000, 1) with a new in
        // point of 400 become (400, 1), (5000, 1); with (1000, 0), (5000, 1) the old first point
        // stays, so the ramp still begins at 1000.
        if (at < old.front()->x) {
            y = old.front()->y;
            if (n > 1 && old[0]->y == old[1]->y)
                first = 1;
        } else {
            y = m_propertyGraph->getValueAtTime(position);
            first = 1;  // the old first point lies at or before the new one
        }
        std::size_t after = 0;
        for (std::size_t i = 1; i < n; ++i)
            after += old[i]->x > at;
        // moveInPlace changes the point, so it must be tested last. With points at 0, 2000 and
        // 5000 and an in point of 3000, one later point survives instead of two, so a new list of
        // 3000 and 5000 is built.
        moved = first == 1 && after == n - 1 && moveInPlace(old.front(), y);
        if (!moved) {
            points.reserve(n + 1);
            points.push_back(std::make_shared<Point>(at, y));
            for (std::size_t i = first; i < n; ++i)
                if (old[i]->x > at)
                    points.push_back(old[i]);
        }
    } else if (position == m_outPoint) {
        std::size_t before = 0;
        for (std::size_t i = 0; i + 1 < n; ++i)
            before += old[i]->x < at;
        // Extending to the right holds the last value: (0, 1), (5000, 0) with an out point of 8000
        // gains (8000, 0), while (0, 1), (5000, 1) becomes (0, 1), (8000, 1).
        if (at > old.back()->x) {
            const double y = old.back()->y;
            // The old last point stays unless it repeats the value before it.
            moved = before == n - 1 && n >= 2 && old[n - 1]->y == old[n - 2]->y && moveInPlace(old.back(), y);
            if (!moved) {
                for (const auto& point : old)
                    if (point->x < at)
                        points.push_back(point);
                if (points.size() >= 2 && points[points.size() - 1]->y == points[points.size() - 2]->y)
                    points.pop_back();
                points.push_back(std::make_shared<Point>(at, y));
            }
        } else {
            // Read before any point is moved, since the value depends on the points as they are.
            const double y = m_propertyGraph->getValueAtTime(position);
            moved = before == n - 1 && moveInPlace(old.back(), y);
            if (!moved) {
                points.reserve(n + 1);
                for (const auto& point : old)
                    if (point->x < at)
                        points.push_back(point);
                points.push_back(std::make_shared<Point>(at, y));
            }
        }
    } else {
        // A position at neither end changes nothing and sends no event.
        return;
    }
    if (!moved)
        m_propertyGraph->setGraphPoints(std::move(points));
    dispatchClipEvent(MediaClipEvent::UPDATE_GRAPH_POINTS_EVENT);
}

// The duration shown is out minus in, not duration(); reading the content type may look up the
// model.
std::string MediaClip::toString() const
{
    return "Content type: " + contentType() + "  Id: " + m_uid + ", Logical name: " + m_logicalName +
           ", Label: " + m_label + ", Start: " + std::to_string(m_startTime) +
           ", Duration: " + std::to_string(totalDuration());
}

}  // namespace kernel::content
