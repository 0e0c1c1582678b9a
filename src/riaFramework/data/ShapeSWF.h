#pragma once

#include "riaFramework/data/ShapeImage.h"

namespace riaFramework::data {

// An animated movie picture; otherwise an image.
class ShapeSWF : public ShapeImage {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeSWF", ShapeImage)
public:
    using ShapeImage::ShapeImage;

    void accept(IShapeVisitor& visitor) override;
    // Into `target` or a new movie picture, as an image copies.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
};

using ShapeSWFPtr = std::shared_ptr<ShapeSWF>;

}  // namespace riaFramework::data
