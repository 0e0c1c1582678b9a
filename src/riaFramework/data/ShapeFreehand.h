#pragma once

#include "riaFramework/data/IFillable.h"
#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/data/ShapeBasic.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::vector {
class Path;
}

namespace riaFramework::data {

// A stroke drawn through a list of points, edited like a box: moving, resizing and flipping map every
// point from the old bounds into the new box at the next preDraw, and the rotation turns the drawn
// path about its centre. It takes a fill only while the path is closed (first point equals last).
class ShapeFreehand : public ShapeBasic, public IStrokeable, public IFillable {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeFreehand", ShapeBasic)
public:
    using Points = std::vector<Point>;
    IFillable* asFillable() override { return this; }
    IStrokeable* asStrokeable() override { return this; }

    ShapeFreehand();
    ~ShapeFreehand() override;

    // The bounds of the path as last built. Writing one (NaN is ignored) maps the points into the
    // bounds with that value replaced, at once.
    double x() const override;
    void setX(double value) override;
    double y() const override;
    void setY(double value) override;
    double width() const override;
    void setWidth(double value) override;
    double height() const override;
    void setHeight(double value) override;

    // Appends the point and sends "shapeUpdated".
    void drag(Point& point) override;
    // Two or more points.
    bool isShapeValid() override { return m_points.size() >= 2; }
    // Maps the points into a waiting transform or box, then rebuilds the open path through them.
    void preDraw() override;
    void draw(platform::display::Graphics& graphics,
        const std::optional<platform::display::geom::Rectangle>& rect = std::nullopt) override;
    Rectangle bounds() override;
    void accept(IShapeVisitor& visitor) override;
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    void indent(int32_t dx, int32_t dy) override;

    // A flip shows at the next mapping of the points; flipping twice before it leaves nothing to mirror.
    void setIsHorizontalFlip(bool value) override;
    void setIsVerticalFlip(bool value) override;

    Points& points() { return m_points; }
    const Points& points() const { return m_points; }
    // The path follows at the next preDraw.
    void setPoints(Points value) { m_points = std::move(value); }
    const std::shared_ptr<platform::vector::Path>& path() const { return m_path; }
    void setPath(std::shared_ptr<platform::vector::Path> value) { m_path = std::move(value); }
    // More than one point, and the first and last are the same.
    bool enclosedShape() const;

    // IFillable: both are taken only while the shape is closed.
    const std::shared_ptr<platform::vector::IFill>& fill() const override;
    void setFill(std::shared_ptr<platform::vector::IFill> value) override;
    int32_t fillType() const override { return m_fillType; }
    void setFillType(int32_t value) override;
    // IStrokeable; the stroke and the decorators also go to the inner path.
    const std::shared_ptr<platform::vector::IStroke>& stroke() const override { return Geometry::stroke(); }
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override;
    int32_t patternType() const override { return m_patternType; }
    void setPatternType(int32_t value) override { m_patternType = value; }
    void setDecorators(std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> value);
    void setData(platform::core::Variant value) override;
    const platform::core::Variant& lastData() const { return m_data; }

    // true notes each point's offset from the bounds' top-left and a copy of the points; false puts
    // the copies back.
    void setIsAnimating(bool value);
    // A mirror is still to be applied to the points on that axis.
    bool pendingFlipX() const { return m_shouldFlipX; }
    bool pendingFlipY() const { return m_shouldFlipY; }

    // Maps the points from box `from` into box `to`, mirroring them inside `from` first where asked. On
    // an axis where `from` has no extent the points land on the new box's left or top edge.
    static void mapPoints(Points& points, const Rectangle& from, const Rectangle& to, bool mirrorX, bool mirrorY);

protected:
    // Keeps rectangular data as the waiting transform, takes its flips and rotation; the points follow
    // at the next preDraw.
    void updateShape(const TransformTool::TransformDataPtr& data) override;
    // Copies the points, paints and effects into `copy`, which keeps no pending mirror.
    void copyInto(ShapeFreehand& copy);

    Points m_points;
    int32_t m_fillType = 0;

private:
    void remapTo(const Rectangle& box);
    // The bounds with one value replaced, mapped into at once.
    void moveBoundsTo(Rectangle box);

    std::shared_ptr<platform::vector::Path> m_path;
    platform::core::Variant m_data;
    int32_t m_patternType = 1;
    bool m_shouldFlipX = false;
    bool m_shouldFlipY = false;
    std::optional<Rectangle> m_newBounds;
    bool m_isAnimating = false;
    std::vector<double> m_XOffSet;
    std::vector<double> m_YOffSet;
    Points m_pointsBeforeAnimation;
    double m_widthBeforeAnimation = NaN;
    double m_heightBeforeAnimation = NaN;
};

using ShapeFreehandPtr = std::shared_ptr<ShapeFreehand>;

}  // namespace riaFramework::data
