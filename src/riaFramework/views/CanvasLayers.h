#pragma once

#include "riaFramework/views/IArtCanvas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}
namespace riaFramework::data {
class IShape;
class LayerObject;
}

namespace riaFramework::views {

class ArtCanvas;

// The named layers of a slide canvas: which views each holds, which are shown, and the owners whose views
// keep a block of their own in the unlocked list. Shapes of "BackgroundLayer" move to "ForegroundLayer" and
// back on their own notice.
class CanvasLayers {
public:
    using ViewPtr = std::shared_ptr<shapes::IShapeView>;
    using ShapeViews = IArtCanvas::ShapeViews;
    using Layers = std::map<std::string, std::shared_ptr<data::LayerObject>, std::less<>>;

    // An owner of layers: a smaller index lies higher; count is the top of its block in the unlocked list.
    struct OwnerRecord {
        uint32_t index = 0;
        int32_t count = 0;
    };
    using LayerHierarchy = std::map<std::string, OwnerRecord, std::less<>>;

    explicit CanvasLayers(ArtCanvas& canvas);
    ~CanvasLayers();
    CanvasLayers(const CanvasLayers&) = delete;
    CanvasLayers& operator=(const CanvasLayers&) = delete;

    Layers& layers() { return m_layers; }
    const Layers& layers() const { return m_layers; }
    std::vector<std::string>& currentLayers() { return m_currentLayers; }
    const std::shared_ptr<LayerHierarchy>& layerHierarchy() const { return m_layerHierarchy; }
    void setLayerHierarchy(std::shared_ptr<LayerHierarchy> value);
    // The owner's count and that of every owner above it (a smaller index) change by delta.
    static void changeOwnerCounts(LayerHierarchy& hierarchy, const std::string& owner, int delta);

    void createLayer(const std::string& name);
    void addShapeToLayer(const std::string& name, const ViewPtr& view, int index, bool visible);
    void removeShapeFromLayer(const std::string& name, const ViewPtr& view);
    void removeShapesFromLayer(const std::string& name, bool includeBackgrounds);
    void removeAllLayers();
    void showLayer(const std::string& name, bool keepOthers, bool record);
    void hideLayer(const std::string& name);
    void hideAllLayers();
    void updateLayer(const std::string& name, const ShapeViews& views, bool cloneShapes);

    // The layer's views, locked first, as a new list; none for a missing layer.
    std::optional<ShapeViews> layerShapes(const std::string& name) const;
    std::string getLayerFromShape(const std::shared_ptr<data::IShape>& shape, bool throughParents) const;
    bool isShapeInLayer(const std::shared_ptr<data::IShape>& shape, const std::string& name, bool throughParents) const;
    int getCountFromLayers(const std::vector<std::string>& names) const;
    std::vector<std::string> getShapesLogicalNameFromLayer(const std::string& name) const;
    int arrangeAllowedIndex(const std::string& layer, int index, const std::string& action) const;

private:
    void placeOwned(const std::string& owner, const ViewPtr& view, int index);
    void listenForLayerMoves(const std::shared_ptr<data::IShape>& shape);
    void onMoveToBackground(platform::core::Event& event);
    void onMoveToForeground(platform::core::Event& event);
    void moveBetweenLayers(platform::core::Event& event, const std::string& from, const std::string& to);

    ArtCanvas& m_canvas;
    Layers m_layers;
    std::vector<std::string> m_currentLayers{std::string()};
    std::shared_ptr<LayerHierarchy> m_layerHierarchy = std::make_shared<LayerHierarchy>();
    std::vector<std::weak_ptr<data::IShape>> m_backgroundListened;
};

}  // namespace riaFramework::views
