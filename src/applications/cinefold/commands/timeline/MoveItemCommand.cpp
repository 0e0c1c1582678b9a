/*
 * Changes a clip's start time and its position within one track, and reverses both on undo by
 * swapping the two indexes. unExecute() depends on a prior execute(), which records the start time
 * to return to.
 */
#include "applications/cinefold/commands/timeline/MoveItemCommand.h"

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

MoveItemCommand::MoveItemCommand(Track track, MediaClipPtr clip, int32_t oldIndex, int32_t newIndex, uint32_t newStart)
    : CommandBaseVisual(std::move(track)), m_mediaClip(std::move(clip)), m_oldIndex(oldIndex), m_newIndex(newIndex),
      m_newStart_ms(newStart)
{
}

bool MoveItemCommand::execute()
{
    // Read before any change and again on a redo, so undo returns to the start the clip had just
    // before this run, for example 1500 when the clip went to 4000.
    m_oldStart_ms = m_mediaClip->startTime();
    if (m_newStart_ms != KEEP_START)
        m_mediaClip->setStartTime(m_newStart_ms);
    clearNeighbours(*m_mediaClip);
    if (m_timeline)
        m_timeline->moveItem(m_oldIndex, m_newIndex);
    return true;
}

bool MoveItemCommand::unExecute()
{
    m_mediaClip->setStartTime(m_oldStart_ms);
    clearNeighbours(*m_mediaClip);
    // Without a track the start time is still restored and just the reordering is left out.
    if (m_timeline)
        m_timeline->moveItem(m_newIndex, m_oldIndex);
    return true;
}

}  // namespace applications::cinefold::commands
