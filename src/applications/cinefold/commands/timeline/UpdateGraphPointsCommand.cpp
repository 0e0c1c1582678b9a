// First: the player headers name the toolkit's gui::controls unqualified.
#include "applications/cinefold/views/ICompositeMediaContainer.h"

#include "applications/cinefold/commands/timeline/UpdateGraphPointsCommand.h"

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

// The old points are copied, so the caller keeps its own list; the new ones are taken over by
// move.
UpdateGraphPointsCommand::UpdateGraphPointsCommand(MediaClipPtr clip, Points newPoints, const Points& oldPoints)
    : m_mediaClip(std::move(clip)), m_newControlPointsList(std::move(newPoints)),
      m_oldControlPointsList(copiedPoints(oldPoints))
{
}

bool UpdateGraphPointsCommand::initialize()
{
    // A clip without a property graph is refused here, before anything is written.
    if (!m_mediaClip || !m_mediaClip->propertyGraph())
        return false;
    // Writes to the graph directly, so the new points are already in place before execute sets
    // them through the clip.
    m_mediaClip->propertyGraph()->setGraphPoints(m_newControlPointsList);
    return true;
}

bool UpdateGraphPointsCommand::execute()
{
    if (!m_mediaClip)
        return false;
    m_mediaClip->setGraphPoints(m_newControlPointsList);
    using foundation::applications::cms::logging::Events;
    // Tracked on each successful execute, redo included, but not on undo. The length is the number
    // of entries in the new list, null ones counted.
    foundation::applications::cms::logging::EventTrackerFactory::instance().track(Events::CATEGORY_TIMELINE,
        Events::EVENT_ADJUST_AUDIO,
        platform::core::Variant::object({{"layer", m_mediaClip->layerType()},
            {"length", static_cast<int32_t>(m_newControlPointsList.size())}}));
    return true;
}

bool UpdateGraphPointsCommand::unExecute()
{
    if (!m_mediaClip)
        return false;
    // Hands over a copy, so the stored list remains for the next undo.
    m_mediaClip->setGraphPoints(copiedPoints(m_oldControlPointsList));
    return true;
}

// Lists just the new points, comma-separated without spaces between entries: two points around a
// null entry give [(x=0, y=1),null,(x=500, y=0)], and an empty list gives [].
std::string UpdateGraphPointsCommand::value() const
{
    std::string out = "[";
    for (std::size_t i = 0; i < m_newControlPointsList.size(); ++i) {
        if (i)
            out += ',';
        const auto& point = m_newControlPointsList[i];
        out += point ? "(x=" + platform::core::numberToString(point->x) + ", y=" + platform::core::numberToString(point->y) + ")"
                     : std::string("null");
    }
    return out + "]";
}

}  // namespace applications::cinefold::commands
