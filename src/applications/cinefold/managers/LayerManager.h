#pragma once

#include "applications/cinefold/data/LayerData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::xml {
class XMLNode;
}

namespace applications::cinefold::managers {

// The ordered list of the current movie's layers, first written first and shown at the top, with an index by
// layer id that follows every change made through the manager.
class LayerManager {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::LayerManager")
public:
    using Layers = std::vector<data::LayerDataPtr>;

    static constexpr uint32_t DEFAULT_AUDIO_COLOR = 0xFF0055;
    static constexpr uint32_t DEFAULT_SVG_COLOR = 0x00FF2A;
    static constexpr uint32_t DEFAULT_VIDEO_COLOR = 0x70B05C;

    static LayerManager& getInstance();

    // The live list.
    Layers& layers() { return m_layers; }
    const Layers& layers() const { return m_layers; }
    void setLayers(Layers value);
    // Inserts at 0 up to the length (the length appends); further out nothing changes.
    void addItemAt(const data::LayerDataPtr& layer, int index);
    // Outside the list nothing changes.
    void removeItemAt(int index);
    data::LayerDataPtr getLayer(const std::string& id) const;
    std::optional<std::string> getFirstLayerId(const std::string& type) const;
    // The last layer of the type that does not carry a theme's music.
    std::optional<std::string> getLastLayerId(const std::string& type) const;
    // From the last layer to the first.
    std::vector<std::string> getIds(const std::string& type) const;
    std::optional<std::string> getFirstAllowedLayerTypeForContentType(const std::string& contentType) const;
    void setLayerAllowedTypes(data::LayerData& layer) const;
    // One layer per layer node of a project document, which becomes the list. A node of no recognisable type
    // is taken out of the node list and out of its document.
    Layers createLayersFromXML(std::vector<platform::xml::XMLNode>& nodes);
    // count numbered layers, all of the type when one is given; they become the list.
    Layers createNewLayers(int count, const std::optional<std::string>& type = std::nullopt);
    // The uids of the drawing clips on the layer, from the sequence's clip list, last first. Leaves the
    // sequence manager's layer-id filter set.
    std::vector<std::string> getSVGLayersFromLayer(const std::string& layerId) const;
    void setDefaultCollapse(bool value) { m_defaultCollapse = value; }
    void setAcceptVideoImageOnSVG(bool value) { m_acceptVideoImageOnSVG = value; }

    static std::string defaultLabel(const std::string& type);
    static double defaultColor(const std::string& type);
    // The layer type of a project document's layer node, or none.
    static std::optional<std::string> layerTypeOf(const platform::xml::XMLNode& node);

private:
    LayerManager() = default;
    void rebuildIndex();

    bool m_defaultCollapse = true;
    bool m_acceptVideoImageOnSVG = true;
    Layers m_layers;
    std::map<std::string, data::LayerDataPtr, std::less<>> m_index;
};

}  // namespace applications::cinefold::managers
