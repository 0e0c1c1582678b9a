// First: the player headers name the toolkit's gui::controls unqualified.
#include "applications/cinefold/views/ICompositeMediaContainer.h"

#include "applications/cinefold/commands/timeline/TrimClipCommand.h"

#include "applications/cinefold/commands/timeline/EnvelopeCopy.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/display/DisplayObject.h"

namespace applications::cinefold::commands {

using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;

namespace {

bool isTransition(const MediaClip& clip)
{
    // Casting the address gives null for other clips, where casting the reference would throw.
    return dynamic_cast<const kernel::transitions::TransitionMediaClip*>(&clip) != nullptr;
}

bool hasEnvelope(const MediaClipPtr& clip)
{
    // Accepts null, because a transition's left or right neighbour may be missing.
    return clip && clip->propertyGraph();
}

}  // namespace

// The container is kept as a plain pointer and read again on each execute, so it must outlive the
// last run of the command.
TrimClipCommand::TrimClipCommand(Track track, MediaClipPtr clip, int32_t newPoint,
    const ::gui::controls::IMediaContainer* mediaContainer)
    : CommandBaseVisual(std::move(track)), m_mediaClip(std::move(clip)), m_newTrimPoint(newPoint),
      m_mediaContainer(mediaContainer)
{
}

bool TrimClipCommand::followsEnvelopes() const
{
    // A transition counts even without an envelope of its own, since its trim can change those of
    // its neighbours.
    return m_mediaClip->propertyGraph() || isTransition(*m_mediaClip);
}

// An ordinary clip gives a list with one entry. A transition gives up to two, left before right,
// with neighbours lacking an envelope left out. No envelope at all gives nullopt, so a set value
// is never empty.
std::optional<TrimClipCommand::GraphLists> TrimClipCommand::recordEnvelopes() const
{
    if (!isTransition(*m_mediaClip)) {
        if (!hasEnvelope(m_mediaClip))
            return std::nullopt;
        return GraphLists{copiedPoints(m_mediaClip->graphPoints())};
    }
    GraphLists lists;
    for (const auto& neighbour : {m_mediaClip->leftClip(), m_mediaClip->rightClip()})
        if (hasEnvelope(neighbour))
            lists.push_back(copiedPoints(neighbour->graphPoints()));
    if (lists.empty())
        return std::nullopt;
    return lists;
}

void TrimClipCommand::putBack(const GraphLists& lists) const
{
    if (lists.empty())
        return;
    if (!isTransition(*m_mediaClip)) {
        m_mediaClip->setGraphPoints(copiedPoints(lists.front()));
        return;
    }
    const auto left = m_mediaClip->leftClip();
    const auto right = m_mediaClip->rightClip();
    if (hasEnvelope(left))
        left->setGraphPoints(copiedPoints(lists.front()));
    // The order matches recordEnvelopes. With two entries the right neighbour takes the second;
    // with one, recorded because just the right side had an envelope, it takes the first.
    if (hasEnvelope(right))
        right->setGraphPoints(copiedPoints(lists.size() > 1 ? lists[1] : lists.front()));
}

std::shared_ptr<platform::display::DisplayObject> TrimClipCommand::videoAsVideo() const
{
    // Null when no video has been fetched yet or when the video is not a display object.
    return std::dynamic_pointer_cast<platform::display::DisplayObject>(m_video);
}

bool TrimClipCommand::initialize()
{
    // Lets the envelopes follow the trim that the first execute makes, so initialize has to run
    // before it. The copies below are taken while the old point still stands.
    if (followsEnvelopes())
        m_mediaClip->setUpdatePointsOnResize(true);
    m_oldGraphPointList = recordEnvelopes();
    // Kept apart because the lists above hold just the neighbours' envelopes for a transition. An
    // ordinary clip's own envelope is already in them.
    if (isTransition(*m_mediaClip) && hasEnvelope(m_mediaClip))
        m_oldOwnPoints = copiedPoints(m_mediaClip->graphPoints());
    return true;
}

bool TrimClipCommand::execute()
{
    // The trim comes first: on the first run the envelopes adapt during this call, and the result
    // is recorded below.
    setNewTrimPoint();
    if (followsEnvelopes()) {
        // Switched off once the trim is done, so undo and redo set their points without a further
        // adjustment and then write the recorded envelopes.
        m_mediaClip->setUpdatePointsOnResize(false);
        if (m_newGraphPointList)
            putBack(*m_newGraphPointList);
        else
            m_newGraphPointList = recordEnvelopes();
        // The same pattern for a transition's own envelope: the first run stores it, a redo writes
        // it back.
        if (m_newOwnPoints)
            m_mediaClip->setGraphPoints(copiedPoints(*m_newOwnPoints));
        else if (m_oldOwnPoints && hasEnvelope(m_mediaClip))
            m_newOwnPoints = copiedPoints(m_mediaClip->graphPoints());
    }
    if (isVideo(*m_mediaClip) && m_mediaContainer) {
        // Fetched on each run, so a redo uses the video the container has at that time.
        m_video = m_mediaContainer->video();
        if (m_video)
            updateThumb();
    }
    updateTrackBar();
    if (m_timeline && m_timeline->updateItems)
        m_timeline->updateItems(*m_timeline);
    updateTrackBar();
    return true;
}

bool TrimClipCommand::unExecute()
{
    // The old point is restored before the envelopes, so that the recorded points are the last
    // thing written.
    setOldTrimPoint();
    if (m_oldGraphPointList)
        putBack(*m_oldGraphPointList);
    if (m_oldOwnPoints && hasEnvelope(m_mediaClip))
        m_mediaClip->setGraphPoints(copiedPoints(*m_oldOwnPoints));
    updateTrackBar();
    if (m_timeline && m_timeline->updateItems)
        m_timeline->updateItems(*m_timeline);
    updateTrackBar();
    return true;
}

ChangeInPointCommand::ChangeInPointCommand(Track track, MediaClipPtr clip, int32_t newInPoint, double oldTime,
    const ::gui::controls::IMediaContainer* previewContainer)
    : TrimClipCommand(std::move(track), std::move(clip), newInPoint, previewContainer)
{
    // Read at construction, so the command must be made before the in point is changed.
    m_oldTrimPoint = m_mediaClip->inPoint();
    m_oldTime = oldTime;
}

bool ChangeInPointCommand::execute()
{
    // Such a track needs the start time handled along with the in point. If the first run ends
    // with start 1500 and oldTime is 1000, undo writes 1000 and a redo writes 1500 again before
    // trimming.
    const bool placedByTime = m_timeline && m_timeline->overlapping();
    if (placedByTime && m_newStart)
        m_mediaClip->setStartTime(*m_newStart);
    TrimClipCommand::execute();
    if (placedByTime && !m_newStart)
        m_newStart = m_mediaClip->startTime();
    return true;
}

bool ChangeInPointCommand::unExecute()
{
    // On a track placed by time the start belongs to the in point: it goes back with it.
    if (m_timeline && m_timeline->overlapping() && m_oldTime >= 0)
        m_mediaClip->setStartTime(static_cast<uint32_t>(m_oldTime));
    return TrimClipCommand::unExecute();
}

void ChangeInPointCommand::setNewTrimPoint()
{
    // A point left of zero, say -40, becomes 0; casting a negative double to unsigned is
    // undefined.
    m_mediaClip->setInPoint(static_cast<uint32_t>(std::max(0.0, m_newTrimPoint)));
}

void ChangeInPointCommand::setOldTrimPoint()
{
    m_mediaClip->setInPoint(static_cast<uint32_t>(m_oldTrimPoint));
}

void ChangeInPointCommand::updateTrackBar()
{
    // The last argument tells the ends apart: -1 here for the in point, 1 for the out point.
    if (auto* viewer = resourceViewer())
        viewer->updateTrackBar(m_mediaClip, static_cast<int32_t>(m_mediaClip->inPoint()), -1);
}

void ChangeInPointCommand::updateThumb()
{
    const auto video = videoAsVideo();
    if (!video)
        return;
    // The picture may not be ready yet, so the work is handed over as a callback. It holds its own
    // reference to the video, and reads the clip's index when it runs, not when it is requested.
    m_thumbnail.whenCapturable(video, [this, video] {
        if (m_timeline)
            m_timeline->inPointThumbnail(static_cast<int32_t>(m_mediaClip->index()), PreviewThumbnail::fill(*video));
    });
}

ChangeOutPointCommand::ChangeOutPointCommand(Track track, MediaClipPtr clip, int32_t newOutPoint,
    const ::gui::controls::IMediaContainer* previewContainer)
    : TrimClipCommand(std::move(track), std::move(clip), newOutPoint, previewContainer),
      m_hadExplicitDuration(m_mediaClip->hasExplicitDuration())
{
    // Both old values are read before any trim; here m_oldTime holds the duration, whereas the in
    // point command keeps a start time in it.
    m_oldTrimPoint = m_mediaClip->outPoint();
    m_oldTime = m_mediaClip->duration();
}

void ChangeOutPointCommand::setNewTrimPoint()
{
    // The duration grows before the out point moves, so the new point lies within the clip's
    // length. With duration 4000, a trim to 6000 sets both to 6000, while a trim to 3000 leaves
    // the duration alone.
    if (m_newTrimPoint > m_oldTime)
        m_mediaClip->setDuration(m_newTrimPoint);
    m_mediaClip->setOutPoint(static_cast<uint32_t>(std::max(0.0, m_newTrimPoint)));
}

void ChangeOutPointCommand::setOldTrimPoint()
{
    // A length that came from the media goes back to coming from the media.
    if (m_newTrimPoint > m_oldTime)
        m_mediaClip->setDuration(m_hadExplicitDuration ? m_oldTime : -1);
    m_mediaClip->setOutPoint(static_cast<uint32_t>(m_oldTrimPoint));
}

void ChangeOutPointCommand::updateTrackBar()
{
    if (auto* viewer = resourceViewer())
        viewer->updateTrackBar(m_mediaClip, static_cast<int32_t>(m_mediaClip->outPoint()), 1);
}

}  // namespace applications::cinefold::commands
