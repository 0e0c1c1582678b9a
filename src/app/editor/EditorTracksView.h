#pragma once

#include "applications/cinefold/views/timeline/BaseResourceViewer.h"

namespace app::editor {

// The editor's tracks view: its clips are drawn by EditorClipRenderer (thumbnail, waveform, envelope, and
// the clip's name and length in view).
class EditorTracksView : public applications::cinefold::views::BaseResourceViewer {
    PLATFORM_CLASS_NAME("app.editor::EditorTracksView", applications::cinefold::views::BaseResourceViewer)
protected:
    std::shared_ptr<platform::ui::ClassFactory> itemRenderer() const override;
};

}  // namespace app::editor
