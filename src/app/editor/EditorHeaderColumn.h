#pragma once

#include "applications/cinefold/views/timeline/TimelineViewerBase.h"

namespace app::editor {

// The editor's layer header column: a LayerSoundControl for each layer, placed on its row, whose click
// selects the layer.
class EditorHeaderColumn : public applications::cinefold::views::TimelineViewerBase {
    PLATFORM_CLASS_NAME("app.editor::EditorHeaderColumn", applications::cinefold::views::TimelineViewerBase)
protected:
    HeaderPtr createLayerSoundControl(const std::shared_ptr<applications::cinefold::data::LayerData>& layer,
        int32_t index = 0) override;
    void prepareLayer(const HeaderPtr& header) override;
};

}  // namespace app::editor
