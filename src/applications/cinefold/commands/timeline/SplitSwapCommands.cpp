/*
 * Carries out two undoable edits on a track: cutting a clip in two, and replacing a clip by one
 * made from other media. The split clones its clip in initialize, which has to run before execute;
 * execute trims both halves and inserts the clone, and undo recovers the original out point from
 * that clone. The swap creates its new clips in the first successful execute and keeps them, so a
 * redo puts the same objects back. Both edits unlink neighbouring transitions before they write
 * trim points.
 */
#include "applications/cinefold/commands/timeline/SplitItemCommand.h"
#include "applications/cinefold/commands/timeline/SwapCommand.h"

#include "applications/cinefold/commands/timeline/EnvelopeCopy.h"
#include "applications/cinefold/commands/timeline/PreviewThumbnail.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "gui/controls/media/MediaInfo.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/DisplayObject.h"

namespace applications::cinefold::commands {

using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using kernel::transitions::TransitionMediaClip;

namespace {

std::shared_ptr<TransitionMediaClip> transitionOf(const MediaClipPtr& clip)
{
    // Null comes back both for a null clip and for a clip that is no transition, so callers need a
    // single test.
    return std::dynamic_pointer_cast<TransitionMediaClip>(clip);
}

}  // namespace

SplitItemCommand::SplitItemCommand(Track track, MediaClipPtr clip, int32_t splitPoint,
    const views::ICompositeMediaContainer* previewContainer)
    : CommandBaseTimelineCreation(std::move(track), std::move(clip), -1), m_splitPoint(splitPoint),
      m_clip(PreviewThumbnail::shownObject(previewContainer))
{
    // Fixes the clone's place at construction: a clip at index 3 gets its clone at 4. The clip
    // must not be null and must already be on its track. The member is read because the parameter
    // has been moved from.
    m_index = static_cast<int32_t>(m_mediaClip->index()) + 1;
}

void SplitItemCommand::releaseRightTransition(const MediaClip& clip)
{
    // Cuts just the link; the transition itself is not taken off the track here. A missing or
    // ordinary right neighbour leaves everything as it is.
    if (const auto transition = transitionOf(clip.rightClip()))
        transition->setLeftClip(nullptr);
}

bool SplitItemCommand::initialize()
{
    // The envelope as it stands next to the transition: the one undo gives back once the transition is
    // linked again.
    m_oldGraphPointList.reset();
    if (m_mediaClip->propertyGraph())
        m_oldGraphPointList = copiedPoints(m_mediaClip->graphPoints());
    // Tells the next execute to keep this copy, because by then the transition has already been
    // released.
    m_envelopeTaken = true;
    releaseRightTransition(*m_mediaClip);
    // Cloned after the release, so that the clone starts with the out point the clip has without
    // its transition. Undo relies on that value.
    m_newMediaClip = m_mediaClip->clone();
    return true;
}

bool SplitItemCommand::execute()
{
    if (!m_newMediaClip)
        return false;
    // A negative split point counts as 0; cast directly, it would wrap to a huge unsigned value.
    const auto split = static_cast<uint32_t>(std::max<int32_t>(0, m_splitPoint));
    // A redo comes without a new initialize, so the envelope is copied here, still ahead of the
    // release and the new out point.
    if (!m_envelopeTaken) {
        m_oldGraphPointList.reset();
        if (m_mediaClip->propertyGraph())
            m_oldGraphPointList = copiedPoints(m_mediaClip->graphPoints());
    }
    m_envelopeTaken = false;
    releaseRightTransition(*m_mediaClip);
    m_newMediaClip->setLayerId(m_mediaClip->layerId());
    m_mediaClip->setOutPoint(split);
    // The start is worked out after the out point is set, so that the duration is that of the
    // shortened clip and the clone begins where it ends.
    if (m_timeline && m_timeline->overlapping())
        m_newMediaClip->setStartTime(m_mediaClip->startTime() + m_mediaClip->totalDuration());
    if (m_newMediaClip->knownContentType() == "content_image") {
        // An image's second half starts at 0 and is just shorter: with out point 5000 and split
        // 2000 the clone runs from 0 to 3000. The min keeps the unsigned subtraction from wrapping
        // below zero.
        m_newMediaClip->setInPoint(0);
        m_newMediaClip->setOutPoint(m_newMediaClip->outPoint() - std::min(split, m_newMediaClip->outPoint()));
    } else {
        // Other media keep the clone's out point: 0 to 5000 cut at 2000 gives 0 to 2000 and 2000
        // to 5000.
        m_newMediaClip->setInPoint(split);
    }

    auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
    if (isGraphics(*m_newMediaClip) && m_movieSlideManager) {
        // Shapes saved by an undo take precedence, so a redo restores the clone's own drawing. The
        // first run has none and copies the original's layer.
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
    // Turns the image shortening around, 3000 + 2000 = 5000, so that the original can take its out
    // point from the clone and a redo can subtract the split again.
    if (m_newMediaClip->knownContentType() == "content_image")
        m_newMediaClip->setOutPoint(m_newMediaClip->outPoint() + static_cast<uint32_t>(std::max<int32_t>(0, m_splitPoint)));
    // Has to precede the read of the out point, since a transition after the clone may have taken
    // part of it.
    releaseRightTransition(*m_newMediaClip);
    m_mediaClip->setOutPoint(m_newMediaClip->outPoint());
    removeMediaClipAt(m_newMediaClip, m_index);
    if (isGraphics(*m_newMediaClip) && canvasLayerExists(m_newMediaClip->uid())) {
        // Saved before the layer is removed; the next execute rebuilds the clone's layer from it.
        m_shapeViews = saveLayer(m_newMediaClip->uid());
        m_movieSlideManager->removeLayer(m_newMediaClip->uid(), *m_shapeViews);
    }
    // Comes after the out point is back, so that the length change cannot alter the restored
    // envelope.
    if (m_oldGraphPointList)
        m_mediaClip->setGraphPoints(copiedPoints(*m_oldGraphPointList));
    return true;
}

SwapCommand::SwapCommand(Track track, MediaClipPtr clip, std::string newLogicalName)
    : CommandBaseTimelineCreation(std::move(track), std::move(clip), 0), m_resourceViewer(resourceViewer()),
      m_newLogicalName(std::move(newLogicalName))
{
}

bool SwapCommand::execute()
{
    if (!m_resourceViewer || !m_timeline)
        return false;
    const auto index = static_cast<int32_t>(m_mediaClip->index());
    // Read on each run while the clip is still on the track; undo inserts at this index.
    m_index = index;
    const std::string layerId = m_timeline->resourceId();
    if (m_newClip) {
        // A redo: the clips the first execute made come back, so the document is the one it left.
        m_resourceViewer->deleteClip(m_mediaClip, false, m_timeline.get());
        addMediaClipAt(m_newClip, index, modelThumbnail(m_newClip->logicalName()));
        if (m_madeFollowing)
            addMediaClipAt(m_madeFollowing, index + 1, modelThumbnail(m_madeFollowing->logicalName()));
    } else {
        const auto model
            = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
                m_newLogicalName);
        const ::gui::controls::media::MediaInfo media(m_newLogicalName, model ? model->title() : std::string{});
        // Looked up before the delete, which can take the transition along. It is null when the
        // next clip is no transition.
        const auto following = std::dynamic_pointer_cast<TransitionMediaClip>(clipAt(index + 1));

        m_resourceViewer->deleteClip(m_mediaClip, false, m_timeline.get());
        m_newClip = m_resourceViewer->createClip(
            media, m_mediaClip->startTime(), layerId, m_mediaClip->duration(), index, false);
        if (!m_newClip) {
            // Nothing could replace it: the clip goes back where it was.
            m_following = following;
            // With m_newClip null, undo has nothing to delete and just reinserts the old clip and
            // its transition. A later execute tries the creation again.
            unExecute();
            return false;
        }
        m_following = following;
        if (following)
            m_madeFollowing = m_resourceViewer->createClip(
                ::gui::controls::media::MediaInfo(following->logicalName(), following->label()),
                following->startTime(), layerId, following->duration(), index + 1, false);
    }

    // Both links are cut before the in, start and out points are written, and updateItems runs
    // once all three are set.
    if (const auto left = transitionOf(m_newClip->leftClip()))
        left->setRightClip(nullptr);
    if (const auto right = transitionOf(m_newClip->rightClip()))
        right->setLeftClip(nullptr);
    m_newClip->setInPoint(m_mediaClip->inPoint());
    m_newClip->setStartTime(m_mediaClip->startTime());
    m_newClip->setOutPoint(m_mediaClip->outPoint());
    m_resourceViewer->updateItems();
    m_newClip->setApplyFilters(m_mediaClip->applyFilters());
    if (!m_mediaClip->filters().empty()) {
        m_newClip->setFilters(m_mediaClip->filters());
        m_resourceViewer->applyEffects();
    }
    data::ModelLocator::getInstance().setActiveClip(nullptr);
    return true;
}

bool SwapCommand::unExecute()
{
    if (!m_resourceViewer || !m_timeline)
        return false;
    const auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
    // The new clip leaves first, because the old one goes back to the same index.
    if (m_newClip)
        m_resourceViewer->deleteClip(m_newClip, false, m_timeline.get());
    addMediaClipAt(m_mediaClip, m_index, thumbnail);
    // The tracks view's delete rules took the new clip's transition along: the one that followed the
    // replaced clip comes back with it.
    if (m_following && !onTrack(m_following))
        addMediaClipAt(m_following, m_index + 1, modelThumbnail(m_following->logicalName()));
    return true;
}

bool SwapCommand::onTrack(const MediaClipPtr& clip) const
{
    return indexOf(clip) >= 0;
}

}  // namespace applications::cinefold::commands
