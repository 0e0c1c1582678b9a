#pragma once

#include "riaFramework/data/IShapeModel.h"
#include "riaFramework/data/ShapeAssetFields.h"
#include "riaFramework/data/ShapeRectangularBordered.h"

#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
}

namespace riaFramework::data {

// A picture of the content registry on a slide. The box draws nothing of its own: the image view shows
// the picture, and keeps its unaltered bitmap here so that effects and copies start from it.
class ShapeImage : public ShapeRectangularBordered, public ShapeAssetFields, public IShapeModel {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeImage", ShapeRectangularBordered)
public:
    explicit ShapeImage(double x = 0, double y = 0, double width = 0, double height = 0);

    PLATFORM_FORWARD_EVENT_DISPATCHER(ShapeRectangularBordered)

    // IShapeModel
    bool modelLoaded() const override { return m_modelLoaded; }
    void setModelLoaded(bool value) override { m_modelLoaded = value; }

    const std::shared_ptr<platform::display::BitmapData>& originalBitmapData() const { return m_originalBitmapData; }
    void setOriginalBitmapData(std::shared_ptr<platform::display::BitmapData> value)
    {
        m_originalBitmapData = std::move(value);
    }
    // The picture registered under the logical name is a GIF, which the view plays as an animation.
    bool hasGIF() const;

    // The unrotated box.
    Rectangle bounds() override { return Rectangle(x(), y(), width(), height()); }
    // No path: the view shows the picture.
    void preDraw() override {}
    void accept(IShapeVisitor& visitor) override;
    const std::vector<std::string>& transferableProperties() const override;
    // Into `target` or a new image: the box, the base copy, the identity, the stroke (cloned), pattern,
    // decorators and effects, and the same original bitmap.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

private:
    bool m_modelLoaded = false;
    std::shared_ptr<platform::display::BitmapData> m_originalBitmapData;
};

using ShapeImagePtr = std::shared_ptr<ShapeImage>;

}  // namespace riaFramework::data
