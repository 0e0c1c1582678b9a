/*
 * Carries a clip from one track to another through a single routine, relocate(), which undo calls
 * with the tracks and indexes swapped. The routine takes the clip out, gives it the target's layer
 * id, rebuilds a graphics clip's canvas layer for that id and inserts the clip with a matching
 * thumbnail. execute() records the former start time, so it has to run before unExecute().
 */
#include "applications/cinefold/commands/timeline/RelocateItemCommand.h"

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

// sourceTrack is copied for the base and moved after that; moving it into the base would leave
// m_oldTimeline empty.
RelocateItemCommand::RelocateItemCommand(Track sourceTrack, Track targetTrack, MediaClipPtr clip, int32_t oldIndex,
    int32_t newIndex, uint32_t newStart)
    : CommandBaseTimelineCreation(sourceTrack, std::move(clip), newIndex), m_oldTimeline(std::move(sourceTrack)),
      m_newTimeline(std::move(targetTrack)), m_oldIndex(oldIndex), m_newStart_ms(newStart)
{
}

bool RelocateItemCommand::execute()
{
    m_oldStart_ms = m_mediaClip->startTime();
    relocate(m_oldTimeline, m_newTimeline, m_oldIndex, m_index, m_newStart_ms);
    return true;
}

bool RelocateItemCommand::unExecute()
{
    relocate(m_newTimeline, m_oldTimeline, m_index, m_oldIndex, m_oldStart_ms);
    return true;
}

void RelocateItemCommand::relocate(const Track& from, const Track& to, int32_t fromIndex, int32_t toIndex,
    uint32_t start)
{
    m_mediaClip->setStartTime(start);
    m_timeline = from;
    removeMediaClipAt(m_mediaClip, fromIndex);
    m_mediaClip->setLayerId(to ? to->resourceId() : std::string{});
    auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
    if (isGraphics(*m_mediaClip) && canvasLayerExists(m_mediaClip->uid())) {
        // Thumbnail and views are read while the layer still exists. It is then removed and set up
        // again from the same views with the clip's new layer id.
        thumbnail = layerThumbnail(m_mediaClip->uid());
        const auto views = saveLayer(m_mediaClip->uid());
        m_shapeViews = views;
        m_movieSlideManager->removeLayer(m_mediaClip->uid(), views);
        m_movieSlideManager->updateLayer(m_mediaClip->uid(), views, m_mediaClip->layerId());
    }
    // From here the inherited insert helper works on the target track.
    m_timeline = to;
    insertByThumbnailRule(m_mediaClip, toIndex, thumbnail);
}

}  // namespace applications::cinefold::commands
