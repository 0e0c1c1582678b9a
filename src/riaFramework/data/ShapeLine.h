#pragma once

#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/data/ShapeBasic.h"

#include <cmath>
#include <memory>
#include <string>

namespace TransformTool::Types {
class FreeTransformTool;
}

namespace riaFramework::data {

// A straight segment from the start (the geometry's x, y) to the end (x1, y1), edited through the
// named points "start" and "end" of the free transform tool. Its x, y, width, height and transform data
// are observable: a write that changes the value sends "propertyChange".
class ShapeLine : public ShapeBasic, public IStrokeable {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeLine", ShapeBasic)
public:
    IStrokeable* asStrokeable() override { return this; }
    explicit ShapeLine(double x = 0, double y = 0, double x1 = 0, double y1 = 0);
    ~ShapeLine() override;

    // The start; while animating, moving it carries the end along, scaled by the animation.
    void setX(double value) override;
    void setY(double value) override;
    // While animating: the extent of the two points, and writing it scales the end about the start.
    double width() const override;
    void setWidth(double value) override;
    double height() const override;
    void setHeight(double value) override;
    // The end; an unset (NaN) end reads 0.
    double x1() const { return orZero(m_x1); }
    void setX1(double value);
    double y1() const { return orZero(m_y1); }
    void setY1(double value);

    // The end follows the pointer; no event.
    void drag(Point& point) override;
    // The two points are 5 or more apart.
    bool isShapeValid() override;
    void preDraw() override;
    void draw(platform::display::Graphics& graphics,
        const std::optional<platform::display::geom::Rectangle>& rect = std::nullopt) override;
    void accept(IShapeVisitor& visitor) override;
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    void indent(int32_t dx, int32_t dy) override;

    // "start" and "end", rotation 0.
    TransformTool::TransformDataPtr transformData() override;
    // Moves both points to the data's "start" and "end"; the rotation is ignored and no shape event is sent.
    void setTransformData(const TransformTool::TransformDataPtr& data) override;
    std::shared_ptr<TransformTool::Types::TransformToolBase> transformTool() override;

    // IStrokeable
    const std::shared_ptr<platform::vector::IStroke>& stroke() const override { return Geometry::stroke(); }
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override { Geometry::setStroke(std::move(value)); }
    int32_t patternType() const override { return m_patternType; }
    void setPatternType(int32_t value) override { m_patternType = value; }

    double percentX1() const { return m_percentX1; }
    void setPercentX1(double value) { m_percentX1 = value; }
    double percentY1() const { return m_percentY1; }
    void setPercentY1(double value) { m_percentY1 = value; }
    bool snapToGridWhenIsCreated() const { return m_snapToGridWhenIsCreated; }
    void setSnapToGridWhenIsCreated(bool value) { m_snapToGridWhenIsCreated = value; }
    // true captures the end's offset from the start; false puts the end back at that offset.
    void setIsAnimating(bool value);

    // "(10, 20, 30.5, 40)".
    std::string toString() const;

private:
    double m_x1 = NaN;
    double m_y1 = NaN;
    double m_percentX1 = NaN;
    double m_percentY1 = NaN;
    int32_t m_patternType = 1;
    bool m_snapToGridWhenIsCreated = false;
    bool m_isAnimating = false;
    double m_XOffSet = NaN;
    double m_YOffSet = NaN;
    double m_widthBeforeAnimation = NaN;
    double m_heightBeforeAnimation = NaN;
    std::shared_ptr<TransformTool::Types::FreeTransformTool> m_freeTransformTool;
};

using ShapeLinePtr = std::shared_ptr<ShapeLine>;

}  // namespace riaFramework::data
