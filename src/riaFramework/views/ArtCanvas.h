#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}
namespace riaFramework::data {
class LayerObject;
}
namespace riaFramework::views {
class ShapeViewVideo;
}
namespace TransformTool {
class GridModel;
}

namespace riaFramework::views {

// The slide canvas: named layers of shape views.
class ArtCanvas {
public:
    using Layers = std::vector<std::shared_ptr<data::LayerObject>>;
    using VideoViews = std::vector<std::shared_ptr<ShapeViewVideo>>;

    virtual ~ArtCanvas() = default;

    virtual Layers layers() const = 0;
    // Names of the shown layers.
    virtual std::vector<std::string> currentLayers() const = 0;
    virtual void hideAllLayers() = 0;
    virtual void showLayer(const std::string& name) = 0;
    // The layer's views back to their shapes' opacity.
    virtual void changeLayerAlpha(const std::string& name) = 0;
    // Switches the layer's video shapes from thumbnail to video.
    virtual void loadVideos(const std::string& name) = 0;
    virtual VideoViews getVideosFromLayer(const std::string& name) const = 0;
    // Seeks the layer's animated views.
    virtual void updateClipPosition(const std::string& name, double ms) = 0;
    virtual void startClipPlayback(const std::string& name) = 0;
    // The layer's views back to 0 ms.
    virtual void stopClipPlayback(const std::string& name) = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> backgroundShapeView() const = 0;
    // None until a grid type is set.
    virtual std::shared_ptr<TransformTool::GridModel> gridModel() const = 0;
    virtual void setGridType(const std::string& value) = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;
};

}  // namespace riaFramework::views
