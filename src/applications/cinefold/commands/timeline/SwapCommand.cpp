/*
 * Replaces a clip on a track by one made from other media and can take that back. Control runs
 * through the resource viewer, which deletes and creates clips, while the base class puts kept
 * clip objects back. The first successful execute fills m_newClip and, where a transition
 * followed, m_following and m_madeFollowing; these decide what later runs of execute and unExecute
 * reinsert. The old clip object stays held by the command, since its points and filters are copied
 * to the new clip after it has left the track.
 */
#include "applications/cinefold/commands/timeline/SwapCommand.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "gui/controls/media/MediaInfo.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"

namespace applications::cinefold::commands {

using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using kernel::transitions::TransitionMediaClip;

namespace {

std::shared_ptr<TransitionMediaClip> transitionOf(const MediaClipPtr& clip)
{
    return std::dynamic_pointer_cast<TransitionMediaClip>(clip);
}

}  // namespace

SwapCommand::SwapCommand(Track track, MediaClipPtr clip, std::string newLogicalName)
    : CommandBaseTimelineCreation(std::move(track), std::move(clip), 0), m_resourceViewer(resourceViewer()),
      m_newLogicalName(std::move(newLogicalName))
{
}

// Returns false without touching the track when there is no viewer or timeline, and also when no
// new clip can be created, after the old one has been put back.
bool SwapCommand::execute()
{
    if (!m_resourceViewer || !m_timeline)
        return false;
    const auto index = static_cast<int32_t>(m_mediaClip->index());
    m_index = index;
    const std::string layerId = m_timeline->resourceId();
    // Set just by a successful creation, so this tells a redo from a first run or from a retry
    // after a failure.
    if (m_newClip) {
        // A redo: the clips the first execute made come back, so the document is the one it left.
        m_resourceViewer->deleteClip(m_mediaClip, false, m_timeline.get());
        addMediaClipAt(m_newClip, index, modelThumbnail(m_newClip->logicalName()));
        // Goes in after the new clip, so that index + 1 is the place right behind it: a swap at
        // index 2 puts the transition at 3.
        if (m_madeFollowing)
            addMediaClipAt(m_madeFollowing, index + 1, modelThumbnail(m_madeFollowing->logicalName()));
    } else {
        const auto model
            = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
                m_newLogicalName);
        // The title is optional: without a model the clip is still requested, with an empty one.
        const ::gui::controls::media::MediaInfo media(m_newLogicalName, model ? model->title() : std::string{});
        const auto following = std::dynamic_pointer_cast<TransitionMediaClip>(clipAt(index + 1));

        m_resourceViewer->deleteClip(m_mediaClip, false, m_timeline.get());
        m_newClip = m_resourceViewer->createClip(
            media, m_mediaClip->startTime(), layerId, m_mediaClip->duration(), index, false);
        // The old clip is already off the track here, so a plain return would leave a gap.
        if (!m_newClip) {
            // Nothing could replace it: the clip goes back where it was.
            m_following = following;
            unExecute();
            return false;
        }
        m_following = following;
        if (following)
            m_madeFollowing = m_resourceViewer->createClip(
                ::gui::controls::media::MediaInfo(following->logicalName(), following->label()),
                following->startTime(), layerId, following->duration(), index + 1, false);
    }

    if (const auto left = transitionOf(m_newClip->leftClip()))
        left->setRightClip(nullptr);
    if (const auto right = transitionOf(m_newClip->rightClip()))
        right->setLeftClip(nullptr);
    // Overwrites the points the clip was created with, so the new media shows the same range as
    // the old clip. The old object still holds these values after its deletion.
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
    // Holds for the failure path in execute too, which calls this method after the same two
    // checks.
    if (!m_resourceViewer || !m_timeline)
        return false;
    const auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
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
    // A negative index means the clip is not on the track.
    return indexOf(clip) >= 0;
}

}  // namespace applications::cinefold::commands
