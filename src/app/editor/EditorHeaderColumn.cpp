#include "app/editor/EditorHeaderColumn.h"

#include "applications/cinefold/controls/layerSoundControl/LayerSoundControl.h"

#include "platform/display/PointerEvent.h"

namespace app::editor {

EditorHeaderColumn::HeaderPtr EditorHeaderColumn::createLayerSoundControl(
    const std::shared_ptr<applications::cinefold::data::LayerData>& layer, int32_t index)
{
    return std::make_shared<applications::cinefold::controls::LayerSoundControl>(layer, index, timelineHeight());
}

void EditorHeaderColumn::prepareLayer(const HeaderPtr& header)
{
    if (!header)
        return;
    // Row i spans from i x (row height + grid line) down to its grid line.
    header->move(0, header->index() * (timelineHeight() + gridLineThickness()));
    header->addEventListener(
        platform::display::PointerEvent::CLICK, this, &TimelineViewerBase::onLayerSoundControlClick);
}

}  // namespace app::editor
