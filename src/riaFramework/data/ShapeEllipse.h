#pragma once

#include "riaFramework/data/ShapeRectangular.h"

namespace riaFramework::data {

// An ellipse in its box, drawn as `accuracy` quadratic segments clockwise from the middle of the right edge.
class ShapeEllipse : public ShapeRectangular {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeEllipse", ShapeRectangular)
public:
    using ShapeRectangular::ShapeRectangular;

    void preDraw() override;
    void accept(IShapeVisitor& visitor) override;
    // The accuracy is not copied.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
};

}  // namespace riaFramework::data
