#pragma once

#include "riaFramework/views/IArtCanvas.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::data {
class IShape;
}
namespace riaFramework::views::shapes {
class ShapeViewVideo;
}

namespace riaFramework::views {

// Look-ups among the views of a slide canvas (the display list, or all views, group members and the views of
// embedded canvases included): by uid, by shape model, by logical name, by the value of a property.
class CanvasLookups {
public:
    using ViewPtr = std::shared_ptr<shapes::IShapeView>;
    using ShapeViews = IArtCanvas::ShapeViews;
    using Shapes = std::vector<std::shared_ptr<data::IShape>>;
    using VideoViews = std::vector<std::shared_ptr<shapes::ShapeViewVideo>>;

    static std::shared_ptr<data::IShape> shapeByUID(const ShapeViews& views, const std::string& uid);
    static ViewPtr viewForShape(const ShapeViews& views, const std::shared_ptr<data::IShape>& shape);
    static ViewPtr viewByLogicalName(const ShapeViews& views, const std::string& name);
    // The shapes of the views, backgrounds left out, whose property reads as the value (see propertyText).
    static Shapes shapesByPropertyValue(const ShapeViews& views, const std::string& property, const std::string& value);
    // The text form of a shape's property by its name (numbers as the runtime prints them, "true" or "false");
    // none when the shape has no such property.
    static std::optional<std::string> propertyText(data::IShape& shape, const std::string& property);
    static VideoViews videosOf(const ShapeViews& views);
    static Shapes shapesOf(const ShapeViews& views);
};

}  // namespace riaFramework::views
