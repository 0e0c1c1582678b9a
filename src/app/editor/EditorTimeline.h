#pragma once

#include "applications/cinefold/views/timeline/TimelineEditorBase.h"

namespace app::editor {

// The editor container as the editor program hosts it: its tracks view draws clips with ClipItemRenderer, its
// header column makes the layer headers, and its controls bar is the editor's button row.
class EditorTimeline : public applications::cinefold::views::TimelineEditorBase {
    PLATFORM_CLASS_NAME("app.editor::EditorTimeline", applications::cinefold::views::TimelineEditorBase)
protected:
    std::shared_ptr<applications::cinefold::views::TimelineControllerViewerBase> createTimelineControllerViewer() override;
    std::shared_ptr<applications::cinefold::views::TimelineViewerBase> createTimelineViewer() override;
    std::shared_ptr<applications::cinefold::views::BaseResourceViewer> createResourceViewer() override;
};

}  // namespace app::editor
