#pragma once

#include "riaFramework/data/ShapeRectangle.h"

namespace riaFramework::data {

// A hot area: a rectangle that no view shows and no document stores; it never rotates.
class ShapeActiveArea : public ShapeRectangle {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeActiveArea", ShapeRectangle)
public:
    explicit ShapeActiveArea(double x = 0, double y = 0, double width = 0, double height = 0);

    // Without the rotation bit.
    int32_t transformOptions() const override;
    void setTransformOptions(int32_t value) override;
    // Visits nothing.
    void accept(IShapeVisitor& visitor) override {}
    // Takes the box from the rectangle and sends "shapeUpdated".
    void updateProperties(const Rectangle& rect);
    // The rectangle's copy, then box, opacity, visibility, rotation, options and paints again; always unlocked.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
};

}  // namespace riaFramework::data
