#pragma once

#include "riaFramework/data/bubbles/ShapeScreamBubble.h"

namespace platform::vector {
class Circle;
class Repeater;
}  // namespace platform::vector

namespace riaFramework::data::bubbles {

// A bubble whose outline is a cloud of small quadratic bumps along the sides of its box, and whose tail
// is a stem of three circles shrinking from midway between the box's centre and the tail point to the
// tail point itself. Moving the tail moves only the circles.
class ShapeThoughtBubble : public ShapeScreamBubble {
    PLATFORM_CLASS_NAME("riaFramework.data.bubbles::ShapeThoughtBubble", ShapeScreamBubble)
public:
    explicit ShapeThoughtBubble(double x = 0, double y = 0, double width = 0, double height = 0);
    ~ShapeThoughtBubble() override;

    // (L, T), then a control point and an end point for each bump, back to (L, T).
    void createShape() override;
    // The next end point along the current direction, snapped onto the corner ending the side.
    Point getNextStep(const Point& point) override;
    // The cloud path and the stem.
    void preDraw() override;
    // The stem's circles, then the cloud over them.
    void draw(platform::display::Graphics& graphics,
        const std::optional<platform::display::geom::Rectangle>& rect = std::nullopt) override;
    void accept(IShapeVisitor& visitor) override;
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

    // The stem circle gets the paints too.
    void setFill(std::shared_ptr<platform::vector::IFill> value) override;
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override;
    void setDecorators(std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> value) override;

    const std::shared_ptr<platform::vector::Repeater>& stem() const { return m_stem; }
    const std::shared_ptr<platform::vector::Circle>& stemCircle() const { return m_stemCircle; }

private:
    std::shared_ptr<platform::vector::Repeater> m_stem;
    std::shared_ptr<platform::vector::Circle> m_stemCircle;
};

using ShapeThoughtBubblePtr = std::shared_ptr<ShapeThoughtBubble>;

}  // namespace riaFramework::data::bubbles
