/*
 * Keeps a rounded outline, a tail and text strips in step with a box that can be dragged,
 * transformed, animated and copied. createShape fills m_points with nine outline points and
 * sixteen candidate tail bases, and preDraw picks a pair of bases by the sector the tail point
 * lies in. Transform data does not rebuild the outline: setTransformData records the old and new
 * boxes, and the next preDraw maps the points from one to the other. Classes with another outline
 * override createShape and preDraw and reuse the box, tail and copying code.
 */
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"

#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/Types/RectangularTransformOptions.h"
#include "riaFramework/data/PathShapeSupport.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/bubbles/BubbleTail.h"
#include "riaFramework/data/bubbles/Sectors.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/utils/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

namespace riaFramework::data::bubbles::tlf {

using events::ShapeEvent;
using TransformTool::Types::RectangularTransformData;

namespace {

// The first base point of the tail for each sector, ONE to EIGHT.
constexpr int TAIL_BASES[] = {15, 17, 19, 21, 23, 9, 11, 13};

// An offset recorded at one extent, taken to another; unchanged when nothing was recorded.
double scaledOffset(double offset, double now, double recorded)
{
    // NaN means that no extent was recorded, and zero would divide by zero. An offset of 50
    // recorded at a width of 100 becomes 100 at a width of 200.
    return std::isnan(recorded) || recorded == 0 ? offset : offset * now / recorded;
}

}  // namespace

ShapeSpeakBubbleTLF::ShapeSpeakBubbleTLF(double x, double y, double width, double height)
    : ShapeSpeakBubbleTLF(x, y, width, height, NoOutline{})
{
    createShape();
}

ShapeSpeakBubbleTLF::ShapeSpeakBubbleTLF(double x, double y, double width, double height, NoOutline)
    : ShapeTLFBox(x, y, width, height), m_controlPoint(x, y)
{
    setUpPaths();
}

// The outline and both tail paths share one transform, so a single change of angle or pivot turns
// all of them together.
void ShapeSpeakBubbleTLF::setUpPaths()
{
    for (const auto& part : {m_path, m_stemPath, m_stemPathWithoutStroke})
        part->setTransform(m_rotateTransform);
    m_rotateTransform->setPivot(0, 0);
}

// Dragging to the left or upwards can leave a negative extent. With x 100 and width -40, m_x
// becomes 60 and m_width 40, while x() and width() keep their signed values.
void ShapeSpeakBubbleTLF::updateNormalisedBox()
{
    m_x = std::min(x(), x() + width());
    m_y = std::min(y(), y() + height());
    m_width = std::abs(width());
    m_height = std::abs(height());
}

// Points 0 to 8 alternate between side middles and corners: the middles are curve ends, the
// corners are control points, and point 8 repeats point 0 to close the outline. Points 9 to 24 are
// the tail bases, clockwise from the left part of the top. preDraw and TAIL_BASES address them by
// index, so the order must not change.
void ShapeSpeakBubbleTLF::createShape()
{
    m_isCreating = true;
    updateNormalisedBox();
    m_internalRectangle = internalRectangle();
    const double x0 = m_x, y0 = m_y, w = m_width, h = m_height;
    m_points = {Point(x0 + w / 2, y0), Point(x0 + w, y0), Point(x0 + w, y0 + h / 2), Point(x0 + w, y0 + h),
        Point(x0 + w / 2, y0 + h), Point(x0, y0 + h), Point(x0, y0 + h / 2), Point(x0, y0), Point(x0 + w / 2, y0)};
    // Indexed by i % 4, this gives 0.2, 0.3, 0.7 and 0.8 for i from 1 to 4, so each half side gets
    // two neighbouring bases.
    static constexpr double FRACTIONS[] = {0.8, 0.2, 0.3, 0.7};
    for (int i = 1; i <= 16; ++i)
        m_points.push_back(intersectionPoint(i, FRACTIONS[i % 4]));
}

// Cuts the outline with a vertical line for the top and bottom groups and a horizontal one for the
// right and left groups. The fraction is mirrored from the third group on, because the clockwise
// order runs backwards there: i = 9 starts with 0.2 but lies at 0.8 of the width.
std::optional<ShapeSpeakBubbleTLF::Point> ShapeSpeakBubbleTLF::intersectionPoint(int i, double f) const
{
    const double x0 = m_x, y0 = m_y, w = m_width, h = m_height;
    const int group = (i + 3) / 4;
    if (group >= 3)
        f = 1 - f;
    Point start, end;
    if (group % 2 == 1) {
        start = {x0 + w * f, y0};
        end = {x0 + w * f, y0 + h};
    } else {
        start = {x0, y0 + h * f};
        end = {x0 + w, y0 + h * f};
    }
    const Point top(x0 + w / 2, y0), right(x0 + w, y0 + h / 2), bottom(x0 + w / 2, y0 + h), left(x0, y0 + h / 2);
    std::vector<Point> found;
    if (i >= 3 && i <= 6)
        found = intersectionBetweenLineAndCurve(start, end, top, {x0 + w, y0}, right);
    else if (i >= 7 && i <= 10)
        found = intersectionBetweenLineAndCurve(start, end, right, {x0 + w, y0 + h}, bottom);
    else if (i >= 11 && i <= 14)
        found = intersectionBetweenLineAndCurve(start, end, bottom, {x0, y0 + h}, left);
    else
        found = intersectionBetweenLineAndCurve(start, end, left, {x0, y0}, top);
    // Anything but a single crossing counts as no base, and preDraw leaves the tail out when a
    // base it needs is empty.
    if (found.size() == 1)
        return found.front();
    return std::nullopt;
}

// Approximates the quadratic curve by chords from c2 back towards c0 and collects at most two
// crossings. The first pass compares c2 with itself and finds nothing, as a segment without length
// has a zero determinant.
std::vector<ShapeSpeakBubbleTLF::Point> ShapeSpeakBubbleTLF::intersectionBetweenLineAndCurve(
    const Point& start, const Point& end, const Point& c0, const Point& c1, const Point& c2, int steps)
{
    // The upper bound keeps the step at 1 or more. A smaller step would be lost when k is
    // truncated to an integer, and the loop would stay at 0 for ever.
    const int n = std::clamp(steps, 2, 99);
    const double s = 99.0 / n;
    std::vector<Point> found;
    Point previous = c2;
    int32_t k = 100;
    while (k > -1) {
        const double t = k / 100.0;
        const Point sample((1 - t) * (1 - t) * c0.x + 2 * (1 - t) * t * c1.x + t * t * c2.x,
            (1 - t) * (1 - t) * c0.y + 2 * (1 - t) * t * c1.y + t * t * c2.y);
        if (auto crossing = intersectionBetweenTwoLines(start, end, sample, previous)) {
            found.push_back(*crossing);
            if (found.size() == 2)
                break;
        }
        previous = sample;
        k = static_cast<int32_t>(k - s);
    }
    return found;
}

// Writes both lines as ax + by + c = 0 and solves for the common point. For (0, 5) to (10, 5) and
// (4, 0) to (4, 10), d is 100 and the result is (4, 5). Parallel lines and segments without length
// give none.
std::optional<ShapeSpeakBubbleTLF::Point> ShapeSpeakBubbleTLF::intersectionBetweenTwoLines(
    const Point& p1, const Point& p2, const Point& p3, const Point& p4, bool bounded)
{
    const double a1 = p2.y - p1.y, b1 = p1.x - p2.x, c1 = p2.x * p1.y - p1.x * p2.y;
    const double a2 = p4.y - p3.y, b2 = p3.x - p4.x, c2 = p4.x * p3.y - p3.x * p4.y;
    const double d = a1 * b2 - a2 * b1;
    if (d == 0)
        return std::nullopt;
    const Point crossing((b1 * c2 - b2 * c1) / d, (a2 * c1 - a1 * c2) / d);
    // On a segment no point is farther from either end than the segment is long, so a crossing
    // that is farther lies outside. Squared lengths spare the roots.
    if (bounded) {
        auto squared = [](const Point& a, const Point& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); };
        const double first = squared(p1, p2), second = squared(p3, p4);
        if (squared(crossing, p2) > first || squared(crossing, p1) > first || squared(crossing, p4) > second
            || squared(crossing, p3) > second)
            return std::nullopt;
    }
    return crossing;
}

std::optional<ShapeSpeakBubbleTLF::Rectangle> ShapeSpeakBubbleTLF::internalRectangle()
{
    updateNormalisedBox();
    const double w = m_width / std::numbers::sqrt2, h = m_height / std::numbers::sqrt2;
    m_internalRectangle = Rectangle(m_x + (m_width - w) / 2, m_y + (m_height - h) / 2, w, h);
    return m_internalRectangle;
}

ShapeSpeakBubbleTLF::Rectangle ShapeSpeakBubbleTLF::internalEllipse()
{
    updateNormalisedBox();
    return normalisedBox();
}

std::vector<ShapeSpeakBubbleTLF::Rectangle> ShapeSpeakBubbleTLF::getTextContainers()
{
    std::vector<Rectangle> strips;
    const double h = m_tlfContainersHeight;
    Rectangle e = internalEllipse();
    // The walk steps by the strip height through a finite ellipse: without a positive height there is
    // nothing to lay text into.
    if (!(h > 0) || !std::isfinite(e.height))
        return strips;
    // The padding shrinks the ellipse itself, so the strips follow a curve that lies inside the
    // outline.
    e = {e.x + PADDING, e.y + PADDING, e.width - 2 * PADDING, e.height - 2 * PADDING};
    const Point bottom(e.x + e.width / 2, e.y + e.height), left(e.x, e.y + e.height / 2), top(e.x + e.width / 2, e.y);
    const double middle = e.height / 2;
    double d = 0.1 * e.height;
    bool jumped = false;
    std::optional<Point> current;
    do {
        const Point start(e.x, e.y + d), end(e.x + e.width, e.y + d);
        // Just the left half of the ellipse is cut; the right edge follows from symmetry when the
        // strip's width is computed.
        const auto found = d < middle ? intersectionBetweenLineAndCurve(start, end, left, {e.x, e.y}, top)
                                      : intersectionBetweenLineAndCurve(start, end, bottom, {e.x, e.y + e.height}, left);
        if (found.size() == 1)
            current = found.front();
        if (current) {
            // A strip must fit at its narrower edge. Above the middle that is its top, so it hangs
            // from the line; below the middle it is its bottom, so it stands on the line.
            // Positions are relative to the normalised box, not to the canvas.
            const double y = d < middle ? current->y - m_y : current->y - m_y - h;
            strips.emplace_back(current->x - m_x, y, e.width - 2 * std::abs(current->x - e.x), h);
        }
        d += h;
        // A line that lands on the middle itself also jumps: a strip standing on it would cover the one
        // hanging above it again.
        if ((d < middle && d + h > middle) || (d >= middle && !jumped)) {
            // The line changes from a strip's top to a strip's bottom here, which takes one extra
            // strip height. With an ellipse height of 100 and strips of 20, the line visits 10,
            // 30, 70 and 90, giving strips at 10, 30, 50 and 70 without gap or overlap.
            d += h;
            jumped = true;
        }
    } while (!(d > e.height));
    return strips;
}

// The strip height comes from the text, so getTextContainers gives strips for the new text as soon
// as this returns.
void ShapeSpeakBubbleTLF::setHtmlText(const std::string& value)
{
    ShapeTLFBox::setHtmlText(value);
    m_tlfContainersHeight = utils::TextUtils::getTlfContainersHeight(value);
}

void ShapeSpeakBubbleTLF::calculateSeparationAngles()
{
    m_sectorRule.calculateSeparationAngles(rawBox());
}

void ShapeSpeakBubbleTLF::createSectors()
{
    m_sectorRule.createSectors(rawBox());
}

// Compares addresses, not values: a copy of a sector, like a null pointer, gives -1.
int ShapeSpeakBubbleTLF::sectorNumber(const Interval* sector)
{
    const Interval* const all[] = {&Sectors::ONE, &Sectors::TWO, &Sectors::THREE, &Sectors::FOUR, &Sectors::FIVE,
        &Sectors::SIX, &Sectors::SEVEN, &Sectors::EIGHT};
    for (int i = 0; i < 8; ++i)
        if (all[i] == sector)
            return i;
    return -1;
}

Interval* ShapeSpeakBubbleTLF::getActiveSector(const Point& point) const
{
    return m_sectorRule.getActiveSector(rawBox(), point);
}

// The tail slot is forgotten first, so the next draw does not write an old spike into the new
// outline. The flag is cleared last because createShape sets it.
void ShapeSpeakBubbleTLF::initialize()
{
    m_oldControlLocationIndex = -1;
    calculateSeparationAngles();
    createSectors();
    createShape();
    m_isCreating = false;
}

void ShapeSpeakBubbleTLF::centreRotation()
{
    m_rotateTransform->setPivot(x() + width() / 2, y() + height() / 2);
}

ShapeSpeakBubbleTLF::Point ShapeSpeakBubbleTLF::mapPoint(const Point& p, const Rectangle& from, const Rectangle& to)
{
    // The free-hand strokes' rule: an axis without extent puts its points on the new box's edge.
    ShapeFreehand::Points one{p};
    ShapeFreehand::mapPoints(one, from, to, false, false);
    return one.front();
}

// Moves the stored points from the box of the last draw to the latest one, keeping the shape they
// have instead of rebuilding it. The remembered spike has to move too, or it would later return to
// a place in the old box. Setting m_shouldSaveOldBounds lets the next transform record a new
// starting box.
bool ShapeSpeakBubbleTLF::applyPendingBoxChange(bool withInnerRectangle)
{
    if (!m_boxChangePending)
        return false;
    if (m_oldBounds && m_newBounds) {
        for (auto& point : m_points)
            if (point)
                point = mapPoint(*point, *m_oldBounds, *m_newBounds);
        if (withInnerRectangle && m_internalRectangle) {
            const Point moved = mapPoint(m_internalRectangle->topLeft(), *m_oldBounds, *m_newBounds);
            m_internalRectangle->x = moved.x;
            m_internalRectangle->y = moved.y;
        }
        if (m_oldControlLocationValue)
            m_oldControlLocationValue = mapPoint(*m_oldControlLocationValue, *m_oldBounds, *m_newBounds);
    }
    m_boxChangePending = false;
    m_shouldSaveOldBounds = true;
    return true;
}

void ShapeSpeakBubbleTLF::preDraw()
{
    if (m_points.empty())
        return;
    centreRotation();
    applyPendingBoxChange(true);
    // No sector takes the base pair of THREE.
    const int sector = sectorNumber(getActiveSector(m_controlPoint));
    const int b = TAIL_BASES[sector < 0 ? 2 : sector];
    if (m_points.size() < 2 || !m_points[0])
        return;
    m_path->clear();
    m_path->moveTo(m_points[0]->x, m_points[0]->y);
    // The limit of 9 stops before the tail bases, which are not part of the curve.
    for (size_t i = 1; i + 1 < std::min<size_t>(m_points.size(), 9); i += 2)
        if (m_points[i] && m_points[i + 1])
            m_path->curveTo(m_points[i]->x, m_points[i]->y, m_points[i + 1]->x, m_points[i + 1]->y);

    const bool withTail = m_points.size() > static_cast<size_t>(b + 1) && m_points[10] && m_points[b] && m_points[b + 1];
    // The tail takes two paths: a filled triangle without a stroke that hides the outline's line
    // between the bases, and an open stroke for the two visible sides. Both are cleared before the
    // early return, so a bubble without usable bases shows no earlier tail.
    m_stemPathWithoutStroke->setStroke(nullptr);
    m_stemPathWithoutStroke->setFill(m_path->fill());
    m_stemPathWithoutStroke->clear();
    m_stemPath->setFill(nullptr);
    m_stemPath->clear();
    if (!withTail)
        return;
    const Point first = computeStemPathWithoutStrokePoints(*m_points[b]);
    const Point second = computeStemPathWithoutStrokePoints(*m_points[b + 1]);
    m_stemPathWithoutStroke->moveTo(first.x, first.y);
    m_stemPathWithoutStroke->lineTo(m_controlPoint.x, m_controlPoint.y);
    m_stemPathWithoutStroke->lineTo(second.x, second.y);
    m_stemPath->moveTo(m_points[b]->x, m_points[b]->y);
    m_stemPath->lineTo(m_controlPoint.x, m_controlPoint.y);
    m_stemPath->lineTo(m_points[b + 1]->x, m_points[b + 1]->y);
}

// Pushes a base away from the tail point, into the bubble, so that the filled triangle covers the
// outline's stroke. With a stroke weight of 2 the distance is 3: the base (100, 100) and the tail
// (100, 200) give (100, 97).
ShapeSpeakBubbleTLF::Point ShapeSpeakBubbleTLF::computeStemPathWithoutStrokePoints(const Point& base) const
{
    const double r = m_path->stroke() ? m_path->stroke()->weight() + 1 : 8;
    const double length = distanceBetweenTwoPoints(base, m_controlPoint);
    // A tail point lying on the base has no direction, and the division below would fail.
    if (length == 0)
        return base;
    return {base.x + r * (base.x - m_controlPoint.x) / length, base.y + r * (base.y - m_controlPoint.y) / length};
}

double ShapeSpeakBubbleTLF::distanceBetweenTwoPoints(const Point& a, const Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The first point must exist, which the caller checks. The line ends at the first empty point
// instead of skipping it.
void ShapeSpeakBubbleTLF::drawPolyline()
{
    m_path->clear();
    m_path->moveTo(m_points[0]->x, m_points[0]->y);
    for (size_t i = 1; i < m_points.size() && m_points[i]; ++i)
        m_path->lineTo(m_points[i]->x, m_points[i]->y);
}

void ShapeSpeakBubbleTLF::drawPart(
    platform::vector::Geometry& part, platform::display::Graphics& graphics, const std::optional<Rectangle>& rect)
{
    part.draw(graphics, rect ? rect : std::optional(bounds()));
}

void ShapeSpeakBubbleTLF::draw(platform::display::Graphics& graphics, const std::optional<Rectangle>& rect)
{
    preDraw();
    // The order matters: the filled tail has to cover the outline's stroke, and the tail's own
    // sides then go on top.
    drawPart(*m_path, graphics, rect);
    drawPart(*m_stemPathWithoutStroke, graphics, rect);
    drawPart(*m_stemPath, graphics, rect);
    setShouldRedraw(false);
}

// Each drag step rebuilds the outline and places the tail anew from the box. The tail point is
// assigned directly, so listeners get SHAPE_UPDATED and no separate control point event.
// m_isCreating stays set afterwards until isShapeValid or initialize clears it.
void ShapeSpeakBubbleTLF::drag(Point& point)
{
    ShapeTLFBox::drag(point);
    calculateSeparationAngles();
    createSectors();
    createShape();
    m_controlPoint = BubbleTail::positionOnDrawingOut(rawBox());
    dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
}

// Besides answering, this ends the creating phase, so later draws treat the outline as finished.
bool ShapeSpeakBubbleTLF::isShapeValid()
{
    m_isCreating = false;
    return ShapeTLFBox::isShapeValid();
}

void ShapeSpeakBubbleTLF::accept(IShapeVisitor& visitor)
{
    visitor.visitSpeakBubbleTLF(std::static_pointer_cast<ShapeSpeakBubbleTLF>(shared_from_this()));
}

std::shared_ptr<ShapeTLFBox> ShapeSpeakBubbleTLF::createClone(const std::shared_ptr<ShapeBasic>& target)
{
    return targetOr<ShapeSpeakBubbleTLF>(target, x(), y(), width(), height());
}

std::shared_ptr<IShape> ShapeSpeakBubbleTLF::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = std::static_pointer_cast<ShapeSpeakBubbleTLF>(createClone(target));
    copyBubbleInto(*copy);
    return copy;
}

// initialize comes last because it builds the sectors and the outline from the box copied before
// it. It also replaces the points that copyBubbleStateInto has just set.
void ShapeSpeakBubbleTLF::copyBubbleInto(ShapeSpeakBubbleTLF& copy)
{
    ShapeTLFBox::clone(std::static_pointer_cast<ShapeBasic>(copy.shared_from_this()));
    copyBubbleStateInto(copy);
    copy.initialize();
}

// The order matters in two places. setTransformData may compute a tail point of its own, so the
// exact one is set after it; setStroke can rebuild the outline, so the points follow it. Fill and
// stroke go through the cloning helpers instead of being handed over directly.
void ShapeSpeakBubbleTLF::copyBubbleStateInto(ShapeSpeakBubbleTLF& copy)
{
    copy.setTransformData(transformData());
    copy.setFill(utils::FormattingUtils::cloneFill(fillType(), fill()));
    copy.setFillType(fillType());
    copy.setStroke(utils::FormattingUtils::cloneStroke(stroke()));
    copy.setPatternType(patternType());
    copy.setControlPoint(m_controlPoint);
    copy.fontFamily = fontFamily;
    copy.fontSize = fontSize;
    copy.fontWeight = fontWeight;
    copy.setHtmlText(htmlText());
    copy.setPoints(m_points);
    copy.setDecorators(m_path->decorators());
    copy.setEffects(effects());
}

void ShapeSpeakBubbleTLF::setFill(std::shared_ptr<platform::vector::IFill> value)
{
    ShapeTLFBox::setFill(value);
    m_path->setFill(value);
    // The stroke-free tail path is left out, as preDraw gives it the outline's fill.
    m_stemPath->setFill(std::move(value));
}

void ShapeSpeakBubbleTLF::setStroke(std::shared_ptr<platform::vector::IStroke> value)
{
    ShapeTLFBox::setStroke(value);
    m_path->setStroke(value);
    m_stemPath->setStroke(std::move(value));
    // The exact type is tested because createShape is virtual: in a derived bubble a new stroke
    // would otherwise rebuild that bubble's outline and discard its current points.
    if (typeid(*this) == typeid(ShapeSpeakBubbleTLF))
        createShape();
}

void ShapeSpeakBubbleTLF::setDecorators(Decorators value)
{
    ShapeTLFBox::setDecorators(value);
    m_path->setDecorators(value);
    m_stemPath->setDecorators(std::move(value));
}

void ShapeSpeakBubbleTLF::setData(platform::core::Variant value)
{
    PathShapeSupport::setData(*this, *m_path, value);
}

void ShapeSpeakBubbleTLF::setControlPoint(const Point& point)
{
    m_controlPoint = point;
    raiseChangeEvent();
}

void ShapeSpeakBubbleTLF::raiseChangeEvent()
{
    dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_CONTROL_POINT_UPDATED));
}

void ShapeSpeakBubbleTLF::setRotation(double value)
{
    m_rotation = value;
    m_rotateTransform->setAngle(value);
}

// During an animation the tail follows the box, its offset scaled by the change in width since the
// start. Outside an animation the tail point stays where it is.
void ShapeSpeakBubbleTLF::setX(double value)
{
    ShapeTLFBox::setX(value);
    if (m_isAnimating)
        m_controlPoint.x = x() + scaledOffset(m_controlPointXOffset, width(), m_widthBeforeAnimation);
}

void ShapeSpeakBubbleTLF::setY(double value)
{
    ShapeTLFBox::setY(value);
    if (m_isAnimating)
        m_controlPoint.y = y() + scaledOffset(m_controlPointYOffset, height(), m_heightBeforeAnimation);
}

// Starting records the tail's offset and the box size that setX and setY scale against. Stopping
// puts the tail back at the position it had at the start, wherever the box is by then; a stop
// without any earlier start leaves it alone.
void ShapeSpeakBubbleTLF::setIsAnimating(bool value)
{
    m_isAnimating = value;
    if (value) {
        calculateControlPointOffset();
        m_widthBeforeAnimation = width();
        m_heightBeforeAnimation = height();
        m_oldControlPoint = m_controlPoint;
    } else {
        m_controlPointXOffset = 0;
        m_controlPointYOffset = 0;
        if (m_oldControlPoint)
            m_controlPoint = *m_oldControlPoint;
    }
}

void ShapeSpeakBubbleTLF::calculateControlPointOffset()
{
    m_controlPointXOffset = m_controlPoint.x - x();
    m_controlPointYOffset = m_controlPoint.y - y();
}

// Places the tail at the recorded offset without scaling, then rebuilds the outline.
void ShapeSpeakBubbleTLF::updatePathPoints()
{
    m_controlPoint = {x() + m_controlPointXOffset, y() + m_controlPointYOffset};
    createShape();
}

// Shifts the stored points instead of rebuilding them, so the outline keeps its present form.
// Empty bases stay empty. The tail goes through setControlPoint, which also notifies listeners.
void ShapeSpeakBubbleTLF::indent(int32_t dx, int32_t dy)
{
    ShapeTLFBox::indent(dx, dy);
    for (auto& point : m_points)
        if (point)
            *point = {point->x + dx, point->y + dy};
    setControlPoint({m_controlPoint.x + dx, m_controlPoint.y + dy});
}

// The tail travels as an extra handle on the box data. setTransformData ignores data without it,
// so the two methods belong together.
TransformTool::TransformDataPtr ShapeSpeakBubbleTLF::transformData()
{
    auto data = unflippedTransformData();
    BubbleTail::addHandle(*data, m_controlPoint);
    return data;
}

// Takes over a new box, tail and rotation but leaves the outline points to the next preDraw. The
// old box is read before the setters run, since they overwrite it.
void ShapeSpeakBubbleTLF::setTransformData(const TransformTool::TransformDataPtr& data)
{
    auto box = std::dynamic_pointer_cast<RectangularTransformData>(data);
    const auto handle = data ? BubbleTail::fromTransformData(*data) : std::nullopt;
    // Transform data without the tail handle is not a bubble's.
    if (!box || !handle)
        return;
    const Rectangle n = box->boundsCorrected();
    m_newBounds = n;
    const bool inside = n.x < handle->x && handle->x < n.x + n.width && n.y < handle->y && handle->y < n.y + n.height;
    const bool unchanged = x() == n.x && y() == n.y && width() == n.width && height() == n.height;
    // Three cases decide the tail. A handle inside an unchanged box leaves the tail alone and
    // records its offset and the box size. A handle inside a changed box is replaced by that
    // offset, scaled, if a size was recorded. In the remaining cases the handle becomes the tail
    // point.
    if (inside && unchanged) {
        calculateControlPointOffset();
        m_widthBeforeAnimation = width();
        m_heightBeforeAnimation = height();
    } else if (inside && !std::isnan(m_widthBeforeAnimation) && !std::isnan(m_heightBeforeAnimation)) {
        m_controlPoint = {x() + scaledOffset(m_controlPointXOffset, width(), m_widthBeforeAnimation),
            y() + scaledOffset(m_controlPointYOffset, height(), m_heightBeforeAnimation)};
    } else {
        m_controlPoint = *handle;
    }
    m_rotateTransform->setPivot(n.x + n.width / 2, n.y + n.height / 2);
    if (box->rotation != m_rotation
        && (m_transformOptions & TransformTool::Types::RectangularTransformOptions::SHOW_ROTATION)) {
        // A vertical flip is expressed as a half turn, so a rotation of 30 becomes 210.
        m_rotation = box->rotation + (box->isFlippedVertically() ? 180 : 0);
        m_rotateTransform->setAngle(m_rotation);
    }
    // Several transforms may arrive before a draw. The first one saves the box, so after changes
    // from A to B to C the points are mapped once, from A to C.
    if (m_shouldSaveOldBounds) {
        m_oldBounds = rawBox();
        m_shouldSaveOldBounds = false;
    }
    m_boxChangePending = true;
    m_transformData = data;
    setX(n.x);
    setY(n.y);
    setWidth(n.width);
    setHeight(n.height);
    dispatchShapeEvent(ShapeEvent::SHAPE_UPDATED);
}

}  // namespace riaFramework::data::bubbles::tlf
