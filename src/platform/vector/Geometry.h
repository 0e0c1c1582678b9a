#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "platform/display/Graphics.h"
#include "platform/display/geom/Rectangle.h"
#include "platform/vector/IFill.h"
#include "platform/vector/IRenderDecorator.h"
#include "platform/vector/IStroke.h"
#include "platform/vector/PathCommand.h"
#include "platform/vector/RenderTransform.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace platform::vector {

// A drawable path with its paints: a box (x, y, width, height), a list of path commands, a fill, a
// stroke with decorators, a render transform and a visibility flag. Subclasses rebuild their path in
// preDraw(). Replacing the fill, stroke, transform or visibility dispatches "propertyChange" with the
// old and new value (paints as native values); changes inside a paint and to the box notify nobody.
class Geometry : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.vector::Geometry", core::EventDispatcher)
public:
    static constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();
    static inline const std::string FILL = "fill";
    static inline const std::string STROKE = "stroke";
    static inline const std::string TRANSFORM = "transform";
    static inline const std::string VISIBLE = "visible";

    // A surface the geometry draws into when invalidated: a shape or sprite, held weakly.
    using GraphicsTarget = std::weak_ptr<display::DisplayObject>;

    Geometry();
    ~Geometry() override;

    // When never set, the first read makes and keeps the short class name followed by a running number.
    const std::string& id() const;
    void setId(std::string id) { m_id = std::move(id); }
    const std::string& name() const { return id(); }

    // Box values: not a number until set; setting one leaves the others.
    double x() const { return m_x; }
    void setX(double value) { m_x = value; }
    double y() const { return m_y; }
    void setY(double value) { m_y = value; }
    double width() const { return m_width; }
    void setWidth(double value) { m_width = value; }
    double height() const { return m_height; }
    void setHeight(double value) { m_height = value; }

    // The path, in the geometry's own coordinates.
    const std::vector<PathCommand>& commands() const { return m_commands; }
    void clear();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    // The axis-aligned box of the path before any transform, curves by their true extent; (0, 0, 0, 0)
    // for an empty path.
    display::geom::Rectangle bounds() const;

    // Rebuilds the path from the subclass's own values; nothing in the base.
    virtual void preDraw() {}
    // Paints the path into `graphics` when visible: the stroke with its decorators, the fill closed at
    // the end, both under the render transform, with `rect` (the path bounds when none) as the
    // reference box of the paints.
    virtual void draw(display::Graphics& graphics, const std::optional<display::geom::Rectangle>& rect = std::nullopt);
    // The painting step of draw() under a given matrix in place of the render transform's (repeaters
    // and groups place their items this way); ends with endDraw().
    void drawWith(display::Graphics& graphics, const display::geom::Rectangle& rect, const display::geom::Matrix& matrix);
    // Closes the fill, when there is one.
    virtual void endDraw(display::Graphics& graphics);

    const std::shared_ptr<IFill>& fill() const { return m_fill; }
    // The paint setters are virtual: kinds that hand their paints on to parts of their own override them.
    virtual void setFill(std::shared_ptr<IFill> fill);
    const std::shared_ptr<IStroke>& stroke() const { return m_stroke; }
    virtual void setStroke(std::shared_ptr<IStroke> stroke);
    const std::shared_ptr<RenderTransform>& transform() const { return m_transform; }
    void setTransform(std::shared_ptr<RenderTransform> transform);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    // Applied to the stroke in order.
    std::vector<std::shared_ptr<IRenderDecorator>>& decorators() { return m_decorators; }
    const std::vector<std::shared_ptr<IRenderDecorator>>& decorators() const { return m_decorators; }
    virtual void setDecorators(std::vector<std::shared_ptr<IRenderDecorator>> decorators)
    {
        m_decorators = std::move(decorators);
    }

    // Turning it from false to true on a geometry with graphics targets redraws the geometry (preDraw,
    // then draw with its own bounds) into each target's cleared surface at the next deferred-call pass
    // (at once when no runtime driver runs). It stays as set.
    bool invalidated() const { return m_invalidated; }
    void setInvalidated(bool invalidated);

    const std::vector<GraphicsTarget>& graphicsTargets() const { return m_graphicsTargets; }
    void setGraphicsTargets(std::vector<GraphicsTarget> targets) { m_graphicsTargets = std::move(targets); }
    // Whether `target` is the last entry of the graphics targets.
    bool isLastGraphicsTarget(const display::DisplayObject* target) const;
    // Draws into every live target now, as invalidation does.
    void redrawTargets();

    // Any value; the path kinds keep their path text here.
    const core::Variant& data() const { return m_data; }
    virtual void setData(core::Variant data) { m_data = std::move(data); }

    // The transform's matrix for the current path bounds (identity without a transform).
    display::geom::Matrix renderMatrix() const;

protected:
    // Whether anyone listens for "propertyChange": a change's values are made only then.
    bool propertyChangeHeard() const;
    // Sends "propertyChange" for `property` when anyone listens.
    void notifyPropertyChange(const std::string& property, core::Variant oldValue, core::Variant newValue);
    // Appends the path, mapped through `matrix`, to `graphics`.
    void drawPath(display::Graphics& graphics, const display::geom::Matrix& matrix) const;

private:
    mutable std::string m_id;
    double m_x = NO_VALUE;
    double m_y = NO_VALUE;
    double m_width = NO_VALUE;
    double m_height = NO_VALUE;
    std::vector<PathCommand> m_commands;
    mutable std::optional<display::geom::Rectangle> m_bounds;
    std::shared_ptr<IFill> m_fill;
    std::shared_ptr<IStroke> m_stroke;
    std::shared_ptr<RenderTransform> m_transform;
    std::vector<std::shared_ptr<IRenderDecorator>> m_decorators;
    bool m_visible = true;
    bool m_invalidated = false;
    bool m_redrawPending = false;
    std::vector<GraphicsTarget> m_graphicsTargets;
    core::Variant m_data;
    std::shared_ptr<char> m_alive;  // lets a pending redraw see the geometry went; made for the first one
};

}  // namespace platform::vector
