#pragma once

#include "platform/core/Variant.h"
#include "platform/vector/Geometry.h"
#include "platform/vector/Path.h"

#include <cmath>
#include <memory>
#include <vector>

namespace riaFramework::data {

// What the point-based kinds (line, curve, free-hand) share: the scale an animation gives an axis, and
// how the kinds that draw through an inner path hand their stroke, decorators and path text to it as
// well as to their own geometry.
class PathShapeSupport {
public:
    using Decorators = std::vector<std::shared_ptr<platform::vector::IRenderDecorator>>;

    PathShapeSupport() = delete;

    // The factor by which an animation scales an axis whose extent was `before`: 1 for an axis without extent.
    static double animationScale(double now, double before)
    {
        return before == 0 || std::isnan(before) ? 1 : now / before;
    }
    static void setStroke(platform::vector::Geometry& shape, platform::vector::Path& path,
        std::shared_ptr<platform::vector::IStroke> value)
    {
        path.setStroke(value);
        shape.platform::vector::Geometry::setStroke(std::move(value));
    }
    static void setDecorators(platform::vector::Geometry& shape, platform::vector::Path& path, Decorators value)
    {
        path.setDecorators(value);
        shape.platform::vector::Geometry::setDecorators(std::move(value));
    }
    // Marks both invalid and hands both the text; the inner path parses it.
    static void setData(platform::vector::Geometry& shape, platform::vector::Path& path, const platform::core::Variant& value)
    {
        shape.setInvalidated(true);
        path.setInvalidated(true);
        path.setData(value);
        shape.platform::vector::Geometry::setData(value);
    }
};

}  // namespace riaFramework::data
