/*
 * Walks clockwise round the box to build a bubble outline and draws it with a repeated circle as
 * its tail. createShape stores the walk in m_points as a start point followed by pairs of control
 * point and end point, and preDraw reads exactly that layout back as curves. The stem depends on
 * the box and the tail point, so preDraw works it out again for each draw before anything is
 * painted. Fill, stroke and decorators go to the outline and the stem circle alike.
 */
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"

#include "platform/vector/Circle.h"
#include "platform/vector/Path.h"
#include "platform/vector/Repeater.h"
#include "riaFramework/data/bubbles/Direction.h"
#include "riaFramework/data/IShapeVisitor.h"

#include <algorithm>
#include <cmath>

namespace riaFramework::data::bubbles {

using platform::vector::Circle;
using platform::vector::RepeaterModifier;

namespace {

// The stem circle's radius in percent of the smaller side of the box.
constexpr double STEM_RADIUS_PERCENT = 10;
constexpr int STEM_CIRCLES = 3;

}  // namespace

ShapeThoughtBubble::ShapeThoughtBubble(double x, double y, double width, double height)
    : ShapeScreamBubble(x, y, width, height),
      m_stem(std::make_shared<platform::vector::Repeater>()),
      m_stemCircle(std::make_shared<Circle>())
{
    // The stem takes the inherited rotation transform instead of one of its own, so it turns with
    // it. The modifiers that spread the circles depend on the tail and are set in preDraw.
    m_stem->setTransform(m_rotateTransform);
    m_stem->setGeometry({m_stemCircle});
    m_stem->setOwner(this);
    m_stem->setCount(STEM_CIRCLES);
    m_stem->setInitialized(true);
}

ShapeThoughtBubble::~ShapeThoughtBubble() = default;

void ShapeThoughtBubble::createShape()
{
    m_direction = Direction::RIGHT;
    m_points.clear();
    const auto limits = walkLimits();
    // Without limits the list stays empty, and preDraw then returns before it touches the path or
    // the stem.
    if (!limits)
        return;
    const auto [L, T, R, B] = *limits;
    Point current(L, T);
    m_points.push_back(current);
    // Turning and stopping both test for exact equality, so each side must end precisely on its
    // corner; a step that missed it by a rounding error would never turn. From (0, 0) to (10, 0)
    // with a cog height of 4, the control point is (5, -4), outside the box.
    do {
        const Point next = getNextStep(current);
        if (m_direction == Direction::RIGHT) {
            m_points.emplace_back((current.x + next.x) / 2, current.y - nextCogHeight());
            if (next.x == R)
                m_direction = Direction::DOWN;
        } else if (m_direction == Direction::DOWN) {
            m_points.emplace_back(current.x + nextCogHeight(), (current.y + next.y) / 2);
            if (next.y == B)
                m_direction = Direction::LEFT;
        } else if (m_direction == Direction::LEFT) {
            m_points.emplace_back((current.x + next.x) / 2, current.y + nextCogHeight());
            if (next.x == L)
                m_direction = Direction::UP;
        } else {
            m_points.emplace_back(current.x - nextCogHeight(), (current.y + next.y) / 2);
            if (next.y == T)
                m_direction = Direction::RIGHT;
        }
        m_points.push_back(next);
        current = next;
    } while (!(current.x == L && current.y == T));
}

ShapeThoughtBubble::Point ShapeThoughtBubble::getNextStep(const Point& p)
{
    const auto limits = walkLimits();
    return limits ? stepAlong(p, *limits, m_minCogWidth / 2) : p;
}

void ShapeThoughtBubble::preDraw()
{
    if (m_points.empty())
        return;
    // Pending changes come first, because the path below is built from m_points.
    centreRotation();
    applyPendingTransform();

    m_path->clear();
    m_path->moveTo(m_points.front().x, m_points.front().y);
    for (std::size_t i = 1; i + 1 < m_points.size(); i += 2)
        m_path->curveTo(m_points[i].x, m_points[i].y, m_points[i + 1].x, m_points[i + 1].y);

    const Point centre(x() + width() / 2, y() + height() / 2);
    const Point tail = m_controlPoint;
    const Point middle((centre.x + tail.x) / 2, (centre.y + tail.y) / 2);
    const double radius = std::abs(std::min(width(), height())) * STEM_RADIUS_PERCENT / 100;
    m_stemCircle->setCenterX(middle.x);
    m_stemCircle->setCenterY(middle.y);
    m_stemCircle->setRadius(radius);
    // The modifiers are per-copy steps. With a box of 200 by 100 at (0, 0) and the tail at (300,
    // 50), the first circle sits at x 200 with radius 10, the next at 250 with about 6.7, and the
    // last at 300 with about 3.3.
    m_stem->setModifiers({
        RepeaterModifier::of(m_stemCircle, &Circle::radius, &Circle::setRadius, -radius / STEM_CIRCLES),
        RepeaterModifier::of(m_stemCircle, &Circle::centerX, &Circle::setCenterX, (tail.x - middle.x) / 2),
        RepeaterModifier::of(m_stemCircle, &Circle::centerY, &Circle::setCenterY, (tail.y - middle.y) / 2),
    });
}

void ShapeThoughtBubble::draw(platform::display::Graphics& graphics, const std::optional<Rectangle>& rect)
{
    preDraw();
    m_stem->draw(graphics, rect);
    m_path->draw(graphics, rect ? rect : std::optional(bounds()));
    setShouldRedraw(false);
}

void ShapeThoughtBubble::accept(IShapeVisitor& visitor)
{
    visitor.visitThoughtBubble(std::static_pointer_cast<ShapeThoughtBubble>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeThoughtBubble::clone(const std::shared_ptr<ShapeBasic>& target)
{
    // The parent's clone receives this object as its target, so what it fills in is a thought
    // bubble.
    auto copy = targetOr<ShapeThoughtBubble>(target, x(), y(), width(), height());
    return ShapeScreamBubble::clone(copy);
}

void ShapeThoughtBubble::setFill(std::shared_ptr<platform::vector::IFill> value)
{
    // The circle takes its reference before the move gives the argument away.
    m_stemCircle->setFill(value);
    ShapeScreamBubble::setFill(std::move(value));
    m_stemCircle->setInvalidated(true);
}

void ShapeThoughtBubble::setStroke(std::shared_ptr<platform::vector::IStroke> value)
{
    m_stemCircle->setStroke(value);
    ShapeScreamBubble::setStroke(std::move(value));
    m_stemCircle->setInvalidated(true);
}

void ShapeThoughtBubble::setDecorators(std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> value)
{
    ShapeScreamBubble::setDecorators(value);
    m_stemCircle->setDecorators(std::move(value));
}

}  // namespace riaFramework::data::bubbles
