#pragma once

#include "riaFramework/data/ShapeRectangular.h"

namespace riaFramework::data {

// A rectangle.
class ShapeRectangle : public ShapeRectangular {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeRectangle", ShapeRectangular)
public:
    using ShapeRectangular::ShapeRectangular;

    void accept(IShapeVisitor& visitor) override;
    // Into `target` or a new rectangle of this box: the base copy, then the paints.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
};

}  // namespace riaFramework::data
