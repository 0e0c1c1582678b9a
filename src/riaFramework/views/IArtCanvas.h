#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::views {

// The least of a slide canvas: its shape views, its background view and showing its layers.
class IArtCanvas {
public:
    using ShapeViews = std::vector<std::shared_ptr<shapes::IShapeView>>;

    virtual ~IArtCanvas() = default;

    // Makes every view of the named layer visible and records the layer as shown; with keepOthers false the other
    // shown layers are hidden first, with add false the layer is not recorded. Nothing for an unknown layer.
    virtual void showLayer(const std::string& name, bool keepOthers = false, bool add = true) = 0;
    // The first locked view when it is a background view, else none.
    virtual std::shared_ptr<platform::display::DisplayObject> backgroundShapeView() const = 0;
    // The top-level shape views in drawing order.
    virtual ShapeViews shapeViewList() const = 0;
};

}  // namespace riaFramework::views
