/*
 * Turns a box and a tail point into a cloud outline and a three-circle stem. createShape scales
 * the cloud fractions to the normalised box; preDraw turns those points into a path and places the
 * stem, and draw runs preDraw before painting both. Paint setters feed the stem circle as well as
 * the base bubble, so cloud and stem keep the same look.
 */
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"

#include "platform/vector/RepeaterModifier.h"
#include "riaFramework/data/IShapeVisitor.h"

#include <cmath>

namespace riaFramework::data::bubbles::tlf {

namespace {

// The cloud as fractions of the box: lobe ends at even indices, their control points at odd ones.
constexpr double CLOUD[21][2] = {{0.18, 0.18}, {0.25, 0}, {0.38, 0.1}, {0.62, -0.1}, {0.75, 0.12}, {0.95, 0.11},
    {0.96, 0.36}, {1.05, 0.55}, {0.93, 0.64}, {0.84, 0.87}, {0.7, 0.8}, {0.65, 1}, {0.5, 0.94}, {0.26, 1.11},
    {0.21, 0.8}, {0.08, 0.84}, {0.04, 0.68}, {-0.05, 0.62}, {0.05, 0.45}, {0, 0.23}, {0.18, 0.18}};

// The centre steps divide by this count less one, so it must stay above 1. The radius step in
// preDraw uses its own literal 3: a fourth circle would come out with radius 0.
constexpr int STEM_CIRCLES = 3;

}  // namespace

ShapeThoughtBubbleTLF::ShapeThoughtBubbleTLF(double x, double y, double width, double height)
    : ShapeScreamBubbleTLF(x, y, width, height, NoOutline{})
{
    m_stem->setTransform(m_rotateTransform);
    m_stem->setGeometry({m_stemCircle});
    m_stem->setInitialized(true);
    m_stem->setOwner(this);
    // The text box's default stroke reaches the stem circle too.
    m_stemCircle->setStroke(stroke());
}

// Clearing first keeps a repeated call from appending a second cloud. For a 200 by 100 box at the
// origin, the lobe end {0.38, 0.1} becomes (76, 10), while the control point {0.62, -0.1} becomes
// (124, -10), outside the box.
void ShapeThoughtBubbleTLF::createShape()
{
    updateNormalisedBox();
    m_points.clear();
    for (const auto& [fx, fy] : CLOUD)
        m_points.emplace_back(Point(m_x + fx * m_width, m_y + fy * m_height));
    updateInternalRectangle();
}

void ShapeThoughtBubbleTLF::updateInternalRectangle()
{
    updateNormalisedBox();
    m_internalRectangle = Rectangle(m_x + 0.15 * m_width, m_y + 0.21 * m_height, (0.84 - 0.15) * m_width,
        (0.77 - 0.21) * m_height);
}

void ShapeThoughtBubbleTLF::setTransformData(const TransformTool::TransformDataPtr& data)
{
    ShapeSpeakBubbleTLF::setTransformData(data);
    // Needed here because preDraw passes false to applyPendingBoxChange, which leaves the inner
    // rectangle alone.
    updateInternalRectangle();
}

// For a 200 by 100 box at the origin this gives x 15, y 10, width 170 and height 74: centred
// across, but raised by 3% of the height.
ShapeThoughtBubbleTLF::Rectangle ShapeThoughtBubbleTLF::internalEllipse()
{
    updateNormalisedBox();
    return {m_x + std::abs(m_width / 2 - 0.85 * m_width / 2),
        m_y + std::abs(m_height / 2 - 0.74 * m_height / 2) - 0.03 * m_height, 0.85 * m_width, 0.74 * m_height};
}

void ShapeThoughtBubbleTLF::preDraw()
{
    if (m_points.empty())
        return;
    centreRotation();
    // Must run before the path is rebuilt below, or the curves would use points of the old box.
    applyPendingBoxChange(false);

    m_path->clear();
    if (m_points[0])
        m_path->moveTo(m_points[0]->x, m_points[0]->y);
    // Each step takes a control point and the lobe end after it; a pair with an empty entry is
    // skipped.
    for (size_t i = 1; i + 1 < m_points.size(); i += 2)
        if (m_points[i] && m_points[i + 1])
            m_path->curveTo(m_points[i]->x, m_points[i]->y, m_points[i + 1]->x, m_points[i + 1]->y);

    const Point c(x() + width() / 2, y() + height() / 2);
    const Point t = m_controlPoint;
    const Point m((c.x + t.x) / 2, (c.y + t.y) / 2);
    const double r = std::abs(std::min(width(), height())) * 10 / 100;
    m_stemCircle->setCenterX(m.x);
    m_stemCircle->setCenterY(m.y);
    m_stemCircle->setRadius(r);
    m_stem->setCount(STEM_CIRCLES);
    using platform::vector::Circle;
    using platform::vector::RepeaterModifier;
    // From the midpoint m, the radii run r, 2r/3, r/3 and the centres move half the way to t each
    // time, so the last circle sits on the tail point.
    m_stem->setModifiers({RepeaterModifier::of(m_stemCircle, &Circle::radius, &Circle::setRadius, -r / 3),
        RepeaterModifier::of(m_stemCircle, &Circle::centerX, &Circle::setCenterX, (t.x - m.x) / (STEM_CIRCLES - 1)),
        RepeaterModifier::of(m_stemCircle, &Circle::centerY, &Circle::setCenterY, (t.y - m.y) / (STEM_CIRCLES - 1))});
}

void ShapeThoughtBubbleTLF::draw(platform::display::Graphics& graphics, const std::optional<Rectangle>& rect)
{
    preDraw();
    m_stem->draw(graphics, rect);
    // Painted after the stem, so the cloud covers any circle that overlaps it.
    drawPart(*m_path, graphics, rect);
    setShouldRedraw(false);
}

void ShapeThoughtBubbleTLF::setDecorators(Decorators value)
{
    ShapeSpeakBubbleTLF::setDecorators(value);
    m_stemCircle->setDecorators(std::move(value));
}

void ShapeThoughtBubbleTLF::setFill(std::shared_ptr<platform::vector::IFill> value)
{
    // The circle gets the fill first, since the move on the next line empties the local pointer.
    m_stemCircle->setFill(value);
    ShapeSpeakBubbleTLF::setFill(std::move(value));
    m_stemCircle->setInvalidated(true);
}

void ShapeThoughtBubbleTLF::setStroke(std::shared_ptr<platform::vector::IStroke> value)
{
    m_stemCircle->setStroke(value);
    ShapeSpeakBubbleTLF::setStroke(std::move(value));
    m_stemCircle->setInvalidated(true);
}

void ShapeThoughtBubbleTLF::accept(IShapeVisitor& visitor)
{
    // shared_from_this requires that a shared_ptr already owns the bubble.
    visitor.visitThoughtBubbleTLF(std::static_pointer_cast<ShapeThoughtBubbleTLF>(shared_from_this()));
}

std::shared_ptr<ShapeTLFBox> ShapeThoughtBubbleTLF::createClone(const std::shared_ptr<ShapeBasic>& target)
{
    return targetOr<ShapeThoughtBubbleTLF>(target, x(), y(), width(), height());
}

}  // namespace riaFramework::data::bubbles::tlf
