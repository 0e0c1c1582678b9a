#pragma once

#include "applications/cinefold/views/timeline/TimelineControllerViewerBase.h"

#include <memory>
#include <vector>

namespace app::editor {

// The editor's layout of the controls bar: the transport buttons (play and pause, go to start, go to end,
// previous, next) and the edit buttons (split, delete, undo, redo) in one row, each connected to the bar's
// handler, in the "Editor" state.
class EditorControlsBar : public applications::cinefold::views::TimelineControllerViewerBase {
    PLATFORM_CLASS_NAME("app.editor::EditorControlsBar", applications::cinefold::views::TimelineControllerViewerBase)
public:
    static constexpr double GAP = 6;
    static constexpr double GROUP_GAP = 24;

    EditorControlsBar();
    ~EditorControlsBar() override;

    // The buttons left to right.
    std::vector<std::shared_ptr<gui::buttons::IconButton>> buttons() const;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void onCreated(platform::core::Event& event);
    void onClick(platform::core::Event& event);

    bool m_created = false;
};

}  // namespace app::editor
