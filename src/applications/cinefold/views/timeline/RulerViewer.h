#pragma once

#include "applications/cinefold/views/timeline/IRulerViewer.h"
#include "applications/cinefold/views/timeline/RulerViewerBase.h"

namespace applications::cinefold::views {

// The editor's ruler viewer: the scale over the ruler band and the marker row, with the playhead.
class RulerViewer : public RulerViewerBase {
    PLATFORM_CLASS_NAME("applications.cinefold.views::RulerViewer", RulerViewerBase)
protected:
    std::shared_ptr<ITimelineMarker> createTimelineMarker() override;
    double rulerHeight() const override;
};

}  // namespace applications::cinefold::views
