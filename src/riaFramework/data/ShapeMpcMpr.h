#pragma once

#include "riaFramework/data/ShapeRectangle.h"

namespace riaFramework::data {

// The placeholder box of a choice-question component; the question lives in its interaction.
class ShapeMpcMpr : public ShapeRectangle {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeMpcMpr", ShapeRectangle)
public:
    using ShapeRectangle::ShapeRectangle;

    void accept(IShapeVisitor& visitor) override;
    // The rectangle's copy, then the path data.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    // The unturned box.
    Rectangle bounds() override { return {x(), y(), width(), height()}; }
    // The box with the options and rotation, unflipped.
    TransformTool::TransformDataPtr transformData() override;
    // Takes box and flips from the data, and its rotation where the options offer rotation, whatever
    // showTransformTool says; sends "shapeUpdated".
    void setTransformData(const TransformTool::TransformDataPtr& data) override;

protected:
    // The copy into a target of kind T, or a new T of this box.
    template <class T>
    std::shared_ptr<T> clonePlaceholder(const std::shared_ptr<ShapeBasic>& target)
    {
        auto copy = cloneBox<T>(target);
        copy->setData(data());
        return copy;
    }
};

}  // namespace riaFramework::data
