#pragma once

#include "platform/vector/Circle.h"
#include "platform/vector/Repeater.h"
#include "riaFramework/data/bubbles/tlf/ShapeScreamBubbleTLF.h"

namespace riaFramework::data::bubbles::tlf {

// A rich-text bubble outlined by a fixed cloud of ten quadratic lobes scaled to the box, whose tail is
// a stem of three circles shrinking from midway between the box centre and the tail point to the tail
// point. It uses no sector and no spike.
class ShapeThoughtBubbleTLF : public ShapeScreamBubbleTLF {
    PLATFORM_CLASS_NAME("riaFramework.data.bubbles.tlf::ShapeThoughtBubbleTLF", ShapeScreamBubbleTLF)
public:
    explicit ShapeThoughtBubbleTLF(double x = 0, double y = 0, double width = 0, double height = 0);

    // The 21 cloud points (lobe ends and their control points) and the inner rectangle.
    void createShape() override;
    // The speech bubble's, then the inner rectangle of the new box.
    void setTransformData(const TransformTool::TransformDataPtr& data) override;
    // The inner rectangle as last computed; none before the outline or a transform.
    std::optional<Rectangle> internalRectangle() override { return m_internalRectangle; }
    void preDraw() override;
    void setDecorators(Decorators value) override;
    // The stem with `rect` as given, then the cloud with `rect` or the box.
    void draw(platform::display::Graphics& graphics,
        const std::optional<platform::display::geom::Rectangle>& rect = std::nullopt) override;
    void accept(IShapeVisitor& visitor) override;
    void setFill(std::shared_ptr<platform::vector::IFill> value) override;
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override;

    const std::shared_ptr<platform::vector::Repeater>& stem() const { return m_stem; }
    const std::shared_ptr<platform::vector::Circle>& stemCircle() const { return m_stemCircle; }

protected:
    Rectangle internalEllipse() override;
    std::shared_ptr<ShapeTLFBox> createClone(const std::shared_ptr<ShapeBasic>& target) override;

    std::shared_ptr<platform::vector::Repeater> m_stem = std::make_shared<platform::vector::Repeater>();
    std::shared_ptr<platform::vector::Circle> m_stemCircle = std::make_shared<platform::vector::Circle>();

private:
    void updateInternalRectangle();
};

}  // namespace riaFramework::data::bubbles::tlf
