#pragma once

#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/data/ShapeBasic.h"

#include <cmath>
#include <memory>

namespace platform::vector {
class Path;
}
namespace TransformTool::Types {
class FreeTransformTool;
}

namespace riaFramework::data {

// A quadratic curve from a start point through a control point to an end point, drawn through an inner
// path that holds the stroke, the decorators and the path text. The free transform tool edits it
// through the named points "start", "end" and "control".
class ShapeCurve : public ShapeBasic, public IStrokeable {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeCurve", ShapeBasic)
public:
    IStrokeable* asStrokeable() override { return this; }
    // The points are stored as given; NaN leaves a point unset.
    explicit ShapeCurve(double x = NaN, double y = NaN, double x1 = NaN, double y1 = NaN, double cx = NaN, double cy = NaN);
    ~ShapeCurve() override;

    // The points read 0 while unset. Moving the start while animating carries the end and the control
    // point along, scaled by the animation.
    double x() const override { return orZero(m_startPoint.x); }
    void setX(double value) override;
    double y() const override { return orZero(m_startPoint.y); }
    void setY(double value) override;
    double x1() const { return orZero(m_endPoint.x); }
    void setX1(double value) { m_endPoint.x = value; }
    double y1() const { return orZero(m_endPoint.y); }
    void setY1(double value) { m_endPoint.y = value; }
    double cx() const { return orZero(m_controlPoint.x); }
    void setCx(double value) { m_controlPoint.x = value; }
    double cy() const { return orZero(m_controlPoint.y); }
    void setCy(double value) { m_controlPoint.y = value; }
    // The stored points, NaN where unset.
    const Point& startPoint() const { return m_startPoint; }
    const Point& endPoint() const { return m_endPoint; }
    const Point& controlPoint() const { return m_controlPoint; }
    // While animating: the extent of the three points, and writing it scales them about the start.
    double width() const override;
    void setWidth(double value) override;
    double height() const override;
    void setHeight(double value) override;

    // The end follows the pointer and the control point stays at the middle of start and end.
    void drag(Point& point) override;
    // Start and end are set and 5 or more apart.
    bool isShapeValid() override;
    void preDraw() override;
    void draw(platform::display::Graphics& graphics,
        const std::optional<platform::display::geom::Rectangle>& rect = std::nullopt) override;
    Rectangle bounds() override;
    void accept(IShapeVisitor& visitor) override;
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    void indent(int32_t dx, int32_t dy) override;

    // "start", "end" and "control" at the stored points, with the shape's rotation.
    TransformTool::TransformDataPtr transformData() override;
    // Takes the three points from the data and sends "shapeUpdated".
    void setTransformData(const TransformTool::TransformDataPtr& data) override;
    std::shared_ptr<TransformTool::Types::TransformToolBase> transformTool() override;

    // IStrokeable; the stroke and the decorators also go to the inner path.
    const std::shared_ptr<platform::vector::IStroke>& stroke() const override { return Geometry::stroke(); }
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override;
    int32_t patternType() const override { return m_patternType; }
    void setPatternType(int32_t value) override { m_patternType = value; }
    void setDecorators(std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> value);
    // Path text for the base and the inner path, which parses it.
    void setData(platform::core::Variant value) override;
    const platform::core::Variant& lastData() const { return m_data; }
    const std::shared_ptr<platform::vector::Path>& path() const { return m_path; }
    void setPath(std::shared_ptr<platform::vector::Path> value) { m_path = std::move(value); }

    double percentX1() const { return m_percentX1; }
    void setPercentX1(double value) { m_percentX1 = value; }
    double percentY1() const { return m_percentY1; }
    void setPercentY1(double value) { m_percentY1 = value; }
    double percentControlPointX() const { return m_percentControlPointX; }
    void setPercentControlPointX(double value) { m_percentControlPointX = value; }
    double percentControlPointY() const { return m_percentControlPointY; }
    void setPercentControlPointY(double value) { m_percentControlPointY = value; }
    bool snapToGridWhenIsCreated() const { return m_snapToGridWhenIsCreated; }
    void setSnapToGridWhenIsCreated(bool value) { m_snapToGridWhenIsCreated = value; }
    // true captures the offsets of the end and the control point from the start; false puts them back.
    void setIsAnimating(bool value);

private:
    Point m_startPoint{NaN, NaN};
    Point m_endPoint{NaN, NaN};
    Point m_controlPoint{NaN, NaN};
    std::shared_ptr<platform::vector::Path> m_path;
    platform::core::Variant m_data;
    double m_percentX1 = NaN;
    double m_percentY1 = NaN;
    double m_percentControlPointX = NaN;
    double m_percentControlPointY = NaN;
    int32_t m_patternType = 1;
    bool m_snapToGridWhenIsCreated = false;
    bool m_isAnimating = false;
    double m_XOffSet = NaN;
    double m_YOffSet = NaN;
    double m_controlPointXOffSet = NaN;
    double m_controlPointYOffSet = NaN;
    double m_widthBeforeAnimation = NaN;
    double m_heightBeforeAnimation = NaN;
    std::shared_ptr<TransformTool::Types::FreeTransformTool> m_freeTransformTool;
};

using ShapeCurvePtr = std::shared_ptr<ShapeCurve>;

}  // namespace riaFramework::data
