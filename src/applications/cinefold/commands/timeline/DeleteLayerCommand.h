#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"

#include <cstdint>
#include <memory>
#include <string>

namespace applications::cinefold::controls {
class ILayerSoundControl;
}
namespace applications::cinefold::data {
class LayerData;
}
namespace applications::cinefold::managers {
class LayerManager;
}
namespace applications::cinefold::views {
class TimelineViewerBase;
}

namespace applications::cinefold::commands {

// Removes a layer of the movie with its header and its canvas owner entry; undo puts all three back at the
// same index. The layer's clips and their canvas layers are left to the header column and the tracks view.
class DeleteLayerCommand : public riaFramework::commands::CommandBaseVisual {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::DeleteLayerCommand", riaFramework::commands::CommandBaseVisual)
public:
    // The layer at the index is taken now; an index that is not a whole number in the layer list takes none.
    DeleteLayerCommand(const std::shared_ptr<views::TimelineViewerBase>& timelineViewer, double index,
        std::shared_ptr<controls::ILayerSoundControl> lsc);

    const std::shared_ptr<data::LayerData>& layer() const { return m_layer; }
    const std::shared_ptr<controls::ILayerSoundControl>& layerSoundControl() const { return m_lsc; }

    // False, so that nothing is recorded, when the index named no layer or the header belongs to another.
    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

protected:
    std::string value() const override;

private:
    // Adds or removes the layer's owner entry on the factory's canvas bridge, when the factory has one.
    void changeOwnerEntry(bool add) const;

    std::shared_ptr<data::LayerData> m_layer;
    std::shared_ptr<controls::ILayerSoundControl> m_lsc;
    std::weak_ptr<views::TimelineViewerBase> m_timelineViewer;
    managers::LayerManager& m_layerManager;
};

}  // namespace applications::cinefold::commands
