#pragma once

#include "riaFramework/interaction/ClonesMap.h"
#include "riaFramework/views/IArtCanvas.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::data {
class IActionable;
class IShape;
class LayerObject;
}
namespace riaFramework::data::interactions {
class IInteraction;
}
namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::views::shapes {
class ShapeViewVideo;
}
namespace TransformTool {
class GridModel;
}

namespace riaFramework::views {

// The slide canvas: shape views filed on named layers, a background view, a grid and the factory that made it.
class ArtCanvas : public virtual IArtCanvas {
public:
    using Layers = std::map<std::string, std::shared_ptr<data::LayerObject>, std::less<>>;
    using Shapes = std::vector<std::shared_ptr<data::IShape>>;
    using VideoViews = std::vector<std::shared_ptr<shapes::ShapeViewVideo>>;
    using ClonesMap = interaction::ClonesMap;

    ~ArtCanvas() override = default;

    // None until one is given.
    virtual std::shared_ptr<factories::FrameworkFactory> factory() const = 0;
    virtual void setFactory(std::shared_ptr<factories::FrameworkFactory> value) = 0;

    // A new list of the shapes of all views in drawing order; a text view with text writes it into its shape
    // first.
    virtual Shapes shapeDataList() = 0;
    // Looks inside groups too; none when absent.
    virtual std::shared_ptr<data::IShape> getShapeByUID(const std::string& uid) const = 0;
    // The first view of the shape in the flattened view list, inside groups too; none when absent.
    virtual std::shared_ptr<shapes::IShapeView> getViewForShape(const std::shared_ptr<data::IShape>& shape) const = 0;
    // The name of a layer holding a view of the shape; empty when none does.
    virtual std::string getLayerFromShape(const std::shared_ptr<data::IShape>& shape) const = 0;
    // The shapes of the layer's views, locked ones first; none for an unknown layer.
    virtual std::optional<Shapes> getShapesForLayer(const std::string& name) const = 0;

    virtual Layers layers() const = 0;
    // Adds a layer whose name and owner are `name` when there is none of that name.
    virtual void createLayer(const std::string& name) = 0;
    // Names of the shown layers.
    virtual std::vector<std::string> currentLayers() const = 0;
    // Makes every view of the layer invisible and forgets it as shown; nothing for an unknown layer.
    virtual void hideLayer(const std::string& name) = 0;
    virtual void hideAllLayers() = 0;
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

    // Moves the view to the end of the locked views, re-orders the canvas and shows the lock badge; a background
    // view is left alone.
    virtual void lockShape(const std::shared_ptr<shapes::IShapeView>& view) = 0;

    // The uid of the slide it shows.
    virtual void setSlideUID(const std::string& value) = 0;
    // The id the drawing loader gives it from a loaded document; empty until set.
    virtual std::string id() const = 0;
    // Its current size.
    virtual double width() const = 0;
    virtual double height() const = 0;
    // One of the player-mode texts; the normal mode's by default.
    virtual std::string playerMode() const = 0;
    // "normal" (the default) or "wide".
    virtual std::string aspectRatio() const = 0;
    // The size it was made with.
    virtual double originalWidth() const = 0;
    virtual double originalHeight() const = 0;
    // Its display scale.
    virtual void setScaleX(double value) = 0;
    virtual void setScaleY(double value) = 0;
    // While playing its grid is hidden.
    virtual void setIsPlaying(bool value) = 0;

    // A new canvas of that size with an empty background of its own and no factory.
    virtual std::shared_ptr<ArtCanvas> createCanvasClone(double width, double height) const = 0;
    // Copies id, position, scale and aspect ratio into the target, then a copy of every shape in drawing order:
    // the background's copy replaces the target's background, every other copy is added with a view of its own.
    // Each source shape and its copy are noted in clonesMap.
    virtual void clone(ArtCanvas& target) = 0;
    // Source shapes to their copies of the last clone; none before one.
    virtual std::shared_ptr<const ClonesMap> clonesMap() const = 0;

    // Nothing on the plain canvas.
    virtual void registerAction(const std::shared_ptr<data::IActionable>& actionable,
        const std::shared_ptr<data::interactions::IInteraction>& interaction) = 0;

    // None until a grid type is set.
    virtual std::shared_ptr<TransformTool::GridModel> gridModel() const = 0;
    virtual void setGridType(const std::string& value) = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;
};

}  // namespace riaFramework::views
