#include "app/editor/EditorTimeline.h"

#include "app/editor/EditorControlsBar.h"
#include "app/editor/EditorHeaderColumn.h"
#include "app/editor/EditorTracksView.h"

namespace app::editor {

std::shared_ptr<applications::cinefold::views::TimelineControllerViewerBase> EditorTimeline::createTimelineControllerViewer()
{
    return std::make_shared<EditorControlsBar>();
}

std::shared_ptr<applications::cinefold::views::TimelineViewerBase> EditorTimeline::createTimelineViewer()
{
    return std::make_shared<EditorHeaderColumn>();
}

std::shared_ptr<applications::cinefold::views::BaseResourceViewer> EditorTimeline::createResourceViewer()
{
    auto view = std::make_shared<EditorTracksView>();
    // Renderers outside the visible part of the tracks stand aside, so a long movie scrolls at the speed of a short one.
    view->setUseVirtualLayout(true);
    return view;
}

}  // namespace app::editor
