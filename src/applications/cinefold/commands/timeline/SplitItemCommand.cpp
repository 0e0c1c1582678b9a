/*
 * Cuts one clip into two at a split point: the original keeps the first part and a clone, placed
 * one index later, takes the rest. initialize() refuses cuts too near an end and makes the clone,
 * without which execute() and unExecute() return false. Undo gives the original its old end,
 * removes the clone and puts back the saved envelope. A graphics clone's canvas layer is saved on
 * undo and reused on redo.
 */
#include "applications/cinefold/commands/timeline/SplitItemCommand.h"

#include "applications/cinefold/commands/timeline/EnvelopeCopy.h"
#include "applications/cinefold/commands/timeline/PreviewThumbnail.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace applications::cinefold::commands {

using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using kernel::transitions::TransitionMediaClip;

SplitItemCommand::SplitItemCommand(Track track, MediaClipPtr clip, int32_t splitPoint,
    const views::ICompositeMediaContainer* previewContainer)
    : CommandBaseTimelineCreation(std::move(track), std::move(clip), -1), m_splitPoint(splitPoint),
      m_clip(PreviewThumbnail::shownObject(previewContainer))
{
    // Read from m_mediaClip because the clip argument has been moved from. Splitting the clip at
    // index 2 puts the clone at 3.
    m_index = static_cast<int32_t>(m_mediaClip->index()) + 1;
}

void SplitItemCommand::releaseRightTransition(const MediaClip& clip)
{
    if (const auto transition = std::dynamic_pointer_cast<TransitionMediaClip>(clip.rightClip()))
        transition->setLeftClip(nullptr);
}

bool SplitItemCommand::cutsFarFromEnds(const MediaClip& clip, int32_t splitPoint)
{
    // Signed 64-bit arithmetic keeps a split before the in point negative instead of wrapping: a
    // split at 500 with an in point of 2000 gives -1500 and is refused. A part of exactly the
    // minimum length passes.
    const int64_t minimum = MediaClip::MINIMUM_DURATION;
    return splitPoint - static_cast<int64_t>(clip.inPoint()) >= minimum
        && static_cast<int64_t>(clip.outPoint()) - splitPoint >= minimum;
}

bool SplitItemCommand::initialize()
{
    // Neither part may be shorter than a clip can be.
    if (!cutsFarFromEnds(*m_mediaClip, m_splitPoint)) {
        foundation::utils::logging::CustomLogger::getInstance(this).debug("Split refused at "
            + std::to_string(m_splitPoint) + ": closer than " + std::to_string(MediaClip::MINIMUM_DURATION)
            + " ms to an end of " + m_mediaClip->logicalName());
        return false;
    }
    // The envelope as it stands next to the transition: the one undo gives back once the transition is
    // linked again.
    m_oldGraphPointList.reset();
    if (m_mediaClip->propertyGraph())
        m_oldGraphPointList = copiedPoints(m_mediaClip->graphPoints());
    m_envelopeTaken = true;
    releaseRightTransition(*m_mediaClip);
    m_newMediaClip = m_mediaClip->clone();
    return true;
}

bool SplitItemCommand::execute()
{
    if (!m_newMediaClip)
        return false;
    const auto split = static_cast<uint32_t>(std::max<int32_t>(0, m_splitPoint));
    // The first run uses the envelope initialize() took before the transition was released. A redo
    // has to copy it afresh, again before the release below.
    if (!m_envelopeTaken) {
        m_oldGraphPointList.reset();
        if (m_mediaClip->propertyGraph())
            m_oldGraphPointList = copiedPoints(m_mediaClip->graphPoints());
    }
    m_envelopeTaken = false;
    releaseRightTransition(*m_mediaClip);
    m_newMediaClip->setLayerId(m_mediaClip->layerId());
    m_mediaClip->setOutPoint(split);
    // totalDuration() is read after the out point is cut, so the clone starts where the shortened
    // first part ends.
    if (m_timeline && m_timeline->overlapping())
        m_newMediaClip->setStartTime(m_mediaClip->startTime() + m_mediaClip->totalDuration());
    // An image clone counts from 0 and gets the remaining length, so 10000 split at 4000 leaves
    // 4000 and 6000. Other content keeps its out point and starts at the split. The min() stops
    // the unsigned subtraction from wrapping.
    if (m_newMediaClip->knownContentType() == "content_image") {
        m_newMediaClip->setInPoint(0);
        m_newMediaClip->setOutPoint(m_newMediaClip->outPoint() - std::min(split, m_newMediaClip->outPoint()));
    } else {
        m_newMediaClip->setInPoint(split);
    }

    auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
    if (isGraphics(*m_newMediaClip) && m_movieSlideManager) {
        if (m_shapeViews) {
            m_movieSlideManager->updateLayer(m_newMediaClip->uid(), *m_shapeViews, m_newMediaClip->layerId());
            thumbnail = layerThumbnail(m_mediaClip->uid());
        } else if (canvasLayerExists(m_mediaClip->uid())) {
            m_movieSlideManager->cloneLayer(
                m_newMediaClip->uid(), saveLayer(m_mediaClip->uid()), m_newMediaClip->layerId());
            thumbnail = layerThumbnail(m_mediaClip->uid());
        }
    }
    if (isSound(*m_newMediaClip)) {
        insertByThumbnailRule(m_newMediaClip, m_index, thumbnail);
        return true;
    }
    // Without a preview picture the clone keeps the model's thumbnail.
    if (isVideo(*m_mediaClip) && m_clip)
        thumbnail = PreviewThumbnail::fill(*m_clip);
    addMediaClipAt(m_newMediaClip, m_index, thumbnail);
    return true;
}

bool SplitItemCommand::unExecute()
{
    if (!m_newMediaClip)
        return false;
    // Reverses the image shortening first, 6000 plus 4000 in the same example, since the original
    // takes its end from the clone below.
    if (m_newMediaClip->knownContentType() == "content_image")
        m_newMediaClip->setOutPoint(m_newMediaClip->outPoint() + static_cast<uint32_t>(std::max<int32_t>(0, m_splitPoint)));
    releaseRightTransition(*m_newMediaClip);
    m_mediaClip->setOutPoint(m_newMediaClip->outPoint());
    removeMediaClipAt(m_newMediaClip, m_index);
    if (isGraphics(*m_newMediaClip) && canvasLayerExists(m_newMediaClip->uid())) {
        m_shapeViews = saveLayer(m_newMediaClip->uid());
        m_movieSlideManager->removeLayer(m_newMediaClip->uid(), *m_shapeViews);
    }
    // Restored after the out point is back, and as copies, so later edits of the clip leave the
    // saved points untouched.
    if (m_oldGraphPointList)
        m_mediaClip->setGraphPoints(copiedPoints(*m_oldGraphPointList));
    return true;
}

}  // namespace applications::cinefold::commands
