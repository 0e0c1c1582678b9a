/*
 * Takes a clip off its track and keeps what undo needs: the clip itself, its canvas shape views
 * and the points of the transitions beside it. Each execute records these before the step that
 * would disturb them, and undo puts back the layer, then the clip, then the points. The index must
 * be the clip's position when execute runs.
 */
#include "applications/cinefold/commands/timeline/DeleteItemCommand.h"

#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/ICMSContext.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Variant.h"
#include "platform/ui/CursorManager.h"

#include <algorithm>

namespace applications::cinefold::commands {

using kernel::content::MediaClipPtr;

DeleteItemCommand::DeleteItemCommand(Track track, MediaClipPtr clip, int32_t index,
    timeline::ITimelineResourceViewer* resourceViewer)
    : CommandBaseTimelineCreation(std::move(track), std::move(clip), index), m_resourceViewer(resourceViewer)
{
}

bool DeleteItemCommand::execute()
{
    // Redo records the neighbours afresh, so entries of an earlier run must not remain.
    m_transitions.clear();
    // Only neighbours that are transitions are kept; a null neighbour fails the cast and is
    // skipped. This must precede clearNeighbours, after which the clip no longer names them.
    for (const auto& neighbour : {m_mediaClip->leftClip(), m_mediaClip->rightClip()})
        if (std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(neighbour))
            m_transitions.push_back({neighbour, neighbour->inPoint(), neighbour->outPoint()});
    clearNeighbours(*m_mediaClip);
    removeMediaClipAt(m_mediaClip, m_index);
    if (isGraphics(*m_mediaClip) && canvasLayerExists(m_mediaClip->uid())) {
        // The views are saved first, because both removeLayer and a later undo need the list.
        m_shapeViews = saveLayer(m_mediaClip->uid());
        hideLayer(m_mediaClip->uid());
        m_movieSlideManager->removeLayer(m_mediaClip->uid(), *m_shapeViews);
    }
    platform::ui::CursorManager::instance().removeAllCursors();
    return true;
}

bool DeleteItemCommand::unExecute()
{
    auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
    // The layer goes back before the clip is inserted, so that the thumbnail can be taken from it.
    if (m_shapeViews && m_movieSlideManager) {
        m_movieSlideManager->updateLayer(m_mediaClip->uid(), *m_shapeViews, m_mediaClip->layerId());
        thumbnail = layerThumbnail(m_mediaClip->uid());
    }
    insertByThumbnailRule(m_mediaClip, m_index, thumbnail);
    // The points come last because the insertion can shrink a transition. If one with points 0 and
    // 2000 came back as 0 and 1200, only its out point is set again; points that still match are
    // left alone.
    for (const auto& kept : m_transitions) {
        if (kept.transition->inPoint() != kept.inPoint)
            kept.transition->setInPoint(kept.inPoint);
        if (kept.transition->outPoint() != kept.outPoint)
            kept.transition->setOutPoint(kept.outPoint);
    }
    return true;
}

}  // namespace applications::cinefold::commands
