#include "platform/vector/Geometry.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <cstdint>

namespace platform::vector {

namespace {

uint64_t g_nextIdNumber = 1;

// Widens [low, high] on one axis by the extreme of the quadratic from p0 through c to p1.
void extendByCurve(double p0, double c, double p1, double& low, double& high)
{
    const double denominator = p0 - 2 * c + p1;
    if (denominator == 0)
        return;
    const double t = (p0 - c) / denominator;
    if (!(t > 0 && t < 1))
        return;
    const double u = 1 - t;
    const double v = u * u * p0 + 2 * u * t * c + t * t * p1;
    low = std::min(low, v);
    high = std::max(high, v);
}

display::Graphics* graphicsOf(display::DisplayObject& target)
{
    if (auto* sprite = dynamic_cast<display::Sprite*>(&target))
        return &sprite->graphics();
    if (auto* shape = dynamic_cast<display::Shape*>(&target))
        return &shape->graphics();
    return nullptr;
}

}  // namespace

Geometry::Geometry() = default;
Geometry::~Geometry() = default;

const std::string& Geometry::id() const
{
    if (m_id.empty())
        m_id = std::string(classInfo().shortName()) + std::to_string(g_nextIdNumber++);
    return m_id;
}

void Geometry::clear()
{
    m_commands.clear();
    m_bounds.reset();
}

void Geometry::moveTo(double x, double y)
{
    m_commands.push_back({PathCommand::MOVE_TO, x, y, 0, 0});
    m_bounds.reset();
}

void Geometry::lineTo(double x, double y)
{
    m_commands.push_back({PathCommand::LINE_TO, x, y, 0, 0});
    m_bounds.reset();
}

void Geometry::curveTo(double controlX, double controlY, double anchorX, double anchorY)
{
    m_commands.push_back({PathCommand::CURVE_TO, anchorX, anchorY, controlX, controlY});
    m_bounds.reset();
}

display::geom::Rectangle Geometry::bounds() const
{
    if (m_bounds)
        return *m_bounds;
    if (m_commands.empty())
        return *(m_bounds = display::geom::Rectangle());
    double left = m_commands.front().x, right = left;
    double top = m_commands.front().y, bottom = top;
    double lastX = 0, lastY = 0;  // a path that starts with a line or curve starts at the origin
    for (const auto& command : m_commands) {
        if (command.kind == PathCommand::CURVE_TO) {
            extendByCurve(lastX, command.controlX, command.x, left, right);
            extendByCurve(lastY, command.controlY, command.y, top, bottom);
        }
        if (command.kind != PathCommand::MOVE_TO && &command == &m_commands.front()) {
            left = std::min(left, 0.0), right = std::max(right, 0.0);
            top = std::min(top, 0.0), bottom = std::max(bottom, 0.0);
        }
        left = std::min(left, command.x);
        right = std::max(right, command.x);
        top = std::min(top, command.y);
        bottom = std::max(bottom, command.y);
        lastX = command.x;
        lastY = command.y;
    }
    return *(m_bounds = display::geom::Rectangle(left, top, right - left, bottom - top));
}

display::geom::Matrix Geometry::renderMatrix() const
{
    if (!m_transform || m_transform->isIdentity())
        return {};
    return m_transform->matrix(bounds());
}

void Geometry::draw(display::Graphics& graphics, const std::optional<display::geom::Rectangle>& rect)
{
    if (!m_visible)
        return;
    drawWith(graphics, rect ? *rect : bounds(), renderMatrix());
}

void Geometry::drawWith(display::Graphics& graphics, const display::geom::Rectangle& rect, const display::geom::Matrix& matrix)
{
    if (m_stroke) {
        display::LineStyle line = m_stroke->lineStyle(rect);
        for (const auto& decorator : m_decorators)
            if (decorator)
                decorator->decorateStroke(line);
        graphics.lineStyle(line);
    } else {
        graphics.lineStyle();
    }
    if (m_fill)
        m_fill->begin(graphics, rect, matrix);
    drawPath(graphics, matrix);
    endDraw(graphics);
}

void Geometry::endDraw(display::Graphics& graphics)
{
    if (m_fill)
        graphics.endFill();
}

void Geometry::drawPath(display::Graphics& graphics, const display::geom::Matrix& matrix) const
{
    const bool plain = matrix.isIdentity();
    auto map = [&](double x, double y) {
        return plain ? display::geom::Point(x, y) : matrix.transformPoint({x, y});
    };
    for (const auto& command : m_commands) {
        const auto to = map(command.x, command.y);
        switch (command.kind) {
        case PathCommand::MOVE_TO:
            graphics.moveTo(to.x, to.y);
            break;
        case PathCommand::LINE_TO:
            graphics.lineTo(to.x, to.y);
            break;
        case PathCommand::CURVE_TO: {
            const auto control = map(command.controlX, command.controlY);
            graphics.curveTo(control.x, control.y, to.x, to.y);
            break;
        }
        }
    }
}

bool Geometry::propertyChangeHeard() const
{
    return hasEventListener(core::PropertyChangeEvent::PROPERTY_CHANGE);
}

void Geometry::notifyPropertyChange(const std::string& property, core::Variant oldValue, core::Variant newValue)
{
    if (!propertyChangeHeard())
        return;
    dispatchEvent(core::PropertyChangeEvent::createUpdateEvent(this, property, std::move(oldValue), std::move(newValue)));
}

void Geometry::setFill(std::shared_ptr<IFill> fill)
{
    if (fill == m_fill)
        return;
    auto old = std::exchange(m_fill, std::move(fill));
    if (propertyChangeHeard())
        notifyPropertyChange(FILL, core::Variant::native(old), core::Variant::native(m_fill));
}

void Geometry::setStroke(std::shared_ptr<IStroke> stroke)
{
    if (stroke == m_stroke)
        return;
    auto old = std::exchange(m_stroke, std::move(stroke));
    if (propertyChangeHeard())
        notifyPropertyChange(STROKE, core::Variant::native(old), core::Variant::native(m_stroke));
}

void Geometry::setTransform(std::shared_ptr<RenderTransform> transform)
{
    if (transform == m_transform)
        return;
    auto old = std::exchange(m_transform, std::move(transform));
    if (propertyChangeHeard())
        notifyPropertyChange(TRANSFORM, core::Variant::native(old), core::Variant::native(m_transform));
}

void Geometry::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    notifyPropertyChange(VISIBLE, !visible, visible);
}

bool Geometry::isLastGraphicsTarget(const display::DisplayObject* target) const
{
    if (m_graphicsTargets.empty() || !target)
        return false;
    return m_graphicsTargets.back().lock().get() == target;
}

void Geometry::setInvalidated(bool invalidated)
{
    const bool rising = invalidated && !m_invalidated;
    m_invalidated = invalidated;
    if (!rising || m_graphicsTargets.empty() || m_redrawPending)
        return;
    if (!runtime::Driver::current()) {
        redrawTargets();
        return;
    }
    m_redrawPending = true;
    if (!m_alive)
        m_alive = std::make_shared<char>(0);
    std::weak_ptr<char> alive = m_alive;
    runtime::Scheduler::callLater([this, alive] {
        if (alive.expired())
            return;
        m_redrawPending = false;
        redrawTargets();
    });
}

void Geometry::redrawTargets()
{
    const auto targets = m_graphicsTargets;
    bool prepared = false;
    for (const auto& weak : targets) {
        auto target = weak.lock();
        auto* graphics = target ? graphicsOf(*target) : nullptr;
        if (!graphics)
            continue;
        if (!prepared) {
            preDraw();
            prepared = true;
        }
        graphics->clear();
        draw(*graphics);
    }
}

}  // namespace platform::vector
