#pragma once

#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/data/ShapeBasic.h"

#include <optional>

namespace riaFramework::data {

// A box with a stroke, grown from its press point while it is drawn. Box values read not-a-number as 0.
class ShapeRectangularBordered : public ShapeBasic, public IStrokeable {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeRectangularBordered", ShapeBasic)
public:
    IStrokeable* asStrokeable() override { return this; }
    // The box; (x, y) is also the press point.
    explicit ShapeRectangularBordered(double x = 0, double y = 0, double width = 0, double height = 0);

    double x() const override { return orZero(ShapeBasic::x()); }
    double y() const override { return orZero(ShapeBasic::y()); }
    double width() const override { return orZero(ShapeBasic::width()); }
    double height() const override { return orZero(ShapeBasic::height()); }

    // Number of curve segments of the round kinds: 8 while unset or 0.
    double accuracy() const { return m_accuracy && *m_accuracy != 0 ? *m_accuracy : 8; }
    void setAccuracy(double value) { m_accuracy = value; }
    int32_t patternType() const override { return m_patternType; }
    void setPatternType(int32_t value) override { m_patternType = value; }
    const std::shared_ptr<platform::vector::IStroke>& stroke() const override { return Geometry::stroke(); }
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override { Geometry::setStroke(std::move(value)); }

    // Spans the box between the press point and `point`; with the proportions held, a point above the
    // press point is moved up to the box's top.
    void drag(Point& point) override;
    // Wider than 30 or higher than 20.
    bool isShapeValid() override;
    // The rectangle's path.
    void preDraw() override;
    // Clears shouldRedraw, rebuilds the path and draws it with `rect`, or with the path bounds.
    void draw(platform::display::Graphics& graphics,
        const std::optional<platform::display::geom::Rectangle>& rect = std::nullopt) override;

protected:
    // The copy target as kind T, or a new T, on this box, with the base copy.
    template <class T>
    std::shared_ptr<T> cloneOnBox(const std::shared_ptr<ShapeBasic>& target)
    {
        auto copy = targetOr<T>(target, x(), y(), width(), height());
        copy->setX(x());
        copy->setY(y());
        copy->setWidth(width());
        copy->setHeight(height());
        ShapeBasic::clone(copy);
        return copy;
    }
    // The copy of a box's stroke, pattern, decorators and effects.
    void copyStrokeInto(ShapeRectangularBordered& target) const;

    Point m_pressPoint;
    std::optional<double> m_accuracy;
    int32_t m_patternType = 1;
};

}  // namespace riaFramework::data
