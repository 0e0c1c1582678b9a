/*
 * Gives the base viewer its concrete parts: a TimelineMarker as the playhead, and a height that
 * adds the marker layer to the ruler band.
 */
#include "applications/cinefold/views/timeline/RulerViewer.h"

#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/views/timeline/TimelineMarker.h"

namespace applications::cinefold::views {

using applications::cinefold::gui::Settings;

std::shared_ptr<ITimelineMarker> RulerViewer::createTimelineMarker()
{
    return std::make_shared<TimelineMarker>();
}

double RulerViewer::rulerHeight() const
{
    return Settings::RULER_HEIGHT + Settings::MARKER_LAYER_HEIGHT;
}

}  // namespace applications::cinefold::views
