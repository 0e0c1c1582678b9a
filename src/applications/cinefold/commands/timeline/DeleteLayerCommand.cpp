/*
 * Takes a layer out of the layer manager's list, the timeline's header column and the canvas owner
 * hierarchy, and puts it back on undo. The constructor turns the index into a layer object and
 * keeps it, because the list no longer holds it after execute(). initialize() has to succeed
 * first, since execute() removes at m_index without checking it again. Once the weakly held viewer
 * is gone, both directions skip the column.
 */
#include "applications/cinefold/commands/timeline/DeleteLayerCommand.h"

#include "applications/cinefold/controls/layerSoundControl/ILayerSoundControl.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/views/timeline/TimelineViewerBase.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "riaFramework/factories/FrameworkFactory.h"

#include <cmath>
#include <limits>

namespace applications::cinefold::commands {

namespace {

// A whole number within 32 bits, else -1.
int32_t storedIndex(double index)
{
    // The test comes before the cast because converting a NaN or an out-of-range double to an
    // integer is undefined. So 3.0 gives 3, while -1 and infinity give -1.
    if (!std::isfinite(index) || index < 0 || index > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(index);
}

}  // namespace

DeleteLayerCommand::DeleteLayerCommand(const std::shared_ptr<views::TimelineViewerBase>& timelineViewer, double index,
    std::shared_ptr<controls::ILayerSoundControl> lsc)
    : m_lsc(std::move(lsc)), m_timelineViewer(timelineViewer), m_layerManager(managers::LayerManager::getInstance())
{
    m_index = storedIndex(index);
    const auto& layers = m_layerManager.layers();
    if (m_index >= 0 && static_cast<std::size_t>(m_index) < layers.size())
        m_layer = layers[static_cast<std::size_t>(m_index)];
}

bool DeleteLayerCommand::initialize()
{
    if (m_layer && m_lsc && m_lsc->layerData() == m_layer && !m_timelineViewer.expired())
        return true;
    foundation::utils::logging::CustomLogger::getInstance(this).error("No layer to remove at index " + std::to_string(m_index));
    return false;
}

bool DeleteLayerCommand::execute()
{
    m_layerManager.removeItemAt(m_index);
    if (const auto column = m_timelineViewer.lock())
        column->removeLayerAt(m_index);
    changeOwnerEntry(false);
    return true;
}

bool DeleteLayerCommand::unExecute()
{
    // The list is refilled first, so the layer is back at m_index when the column gets its header;
    // addLayer() is handed no index.
    m_layerManager.addItemAt(m_layer, m_index);
    if (const auto column = m_timelineViewer.lock())
        column->addLayer(m_lsc);
    changeOwnerEntry(true);
    return true;
}

void DeleteLayerCommand::changeOwnerEntry(bool add) const
{
    if (!m_factory || !m_layer)
        return;
    auto* bridge = dynamic_cast<managers::MovieSlideManager*>(m_factory->slideManager().get());
    if (!bridge)
        return;
    if (add)
        bridge->addLayerOwnerToHierarchy(m_layer->id(), m_index);
    else
        bridge->removeLayerOwnerFromHierarchy(m_layer->id());
}

std::string DeleteLayerCommand::value() const
{
    // Gives "3 L7" for a layer with id L7 at index 3, and "-1 -" when the index was rejected.
    return std::to_string(m_index) + " " + (m_layer ? m_layer->id() : std::string("-"));
}

}  // namespace applications::cinefold::commands
