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
    return std::make_shared<EditorTracksView>();
}

}  // namespace app::editor
