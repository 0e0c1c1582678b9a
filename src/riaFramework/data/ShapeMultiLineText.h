#pragma once

#include "riaFramework/data/ShapeTLFBox.h"

namespace riaFramework::data {

// A rich-text box of several lines whose outline is always drawn.
class ShapeMultiLineText : public ShapeTLFBox {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeMultiLineText", ShapeTLFBox)
public:
    explicit ShapeMultiLineText(double x = 0, double y = 0, double width = 0, double height = 0);

    void accept(IShapeVisitor& visitor) override;
    bool hasStroke() const override { return true; }

protected:
    std::shared_ptr<ShapeTLFBox> createClone(const std::shared_ptr<ShapeBasic>& target) override;
};

}  // namespace riaFramework::data
