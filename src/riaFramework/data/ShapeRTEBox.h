#pragma once

#include "riaFramework/data/ShapeTLFBox.h"

namespace riaFramework::data {

// The rich-text box of the rich-text editor.
class ShapeRTEBox : public ShapeTLFBox {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeRTEBox", ShapeTLFBox)
public:
    using ShapeTLFBox::ShapeTLFBox;

    void accept(IShapeVisitor& visitor) override;

protected:
    std::shared_ptr<ShapeTLFBox> createClone(const std::shared_ptr<ShapeBasic>& target) override;
};

}  // namespace riaFramework::data
