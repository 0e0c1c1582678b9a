/*
 * Keeps a list of points as the source of the drawing and rebuilds an inner path from it in
 * preDraw; position and size are read back from that path's bounds. An edit leaves a target box
 * waiting, either as transform data or as m_newBounds, and preDraw uses it up by mapping the
 * points out of the path's bounds. That mapping has to come before the path is rebuilt, because
 * the path still holds the old box. During an animation the points are computed from captured
 * offsets instead.
 */
#include "riaFramework/data/ShapeFreehand.h"

#include "TransformTool/Types/RectangularTransformData.h"
#include "platform/vector/Path.h"
#include "riaFramework/data/PathShapeSupport.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/utils/FormattingUtils.h"

#include <cmath>

namespace riaFramework::data {

using TransformTool::Types::RectangularTransformData;

namespace {

// The place of `value` of box `from` [start, start + size) in the box [toStart, toStart + toSize).
double mapped(double value, double start, double size, double toStart, double toSize)
{
    if (size == 0)
        return toStart;
    // 15 in a box from 10 of size 20 is a quarter of the way along, so in a box from 100 of size
    // 40 it becomes 110.
    return (value - start) / size * toSize + toStart;
}


}  // namespace

ShapeFreehand::ShapeFreehand() : m_path(std::make_shared<platform::vector::Path>(std::string()))
{
    m_path->setTransform(m_rotateTransform);
}

ShapeFreehand::~ShapeFreehand() = default;

double ShapeFreehand::x() const
{
    return m_path->bounds().x;
}

double ShapeFreehand::y() const
{
    return m_path->bounds().y;
}

double ShapeFreehand::width() const
{
    return m_path->bounds().width;
}

double ShapeFreehand::height() const
{
    return m_path->bounds().height;
}

void ShapeFreehand::moveBoundsTo(Rectangle box)
{
    m_newBounds = box;
    preDraw();  // a draw without a surface: the points are mapped, nothing is painted
}

void ShapeFreehand::setX(double value)
{
    // A NaN edge would turn the x of every point into NaN in the mapping.
    if (std::isnan(value))
        return;
    auto box = m_path->bounds();
    box.x = value;
    moveBoundsTo(box);
}

void ShapeFreehand::setY(double value)
{
    if (std::isnan(value))
        return;
    auto box = m_path->bounds();
    box.y = value;
    moveBoundsTo(box);
}

void ShapeFreehand::setWidth(double value)
{
    if (std::isnan(value))
        return;
    auto box = m_path->bounds();
    box.width = value;
    moveBoundsTo(box);
}

void ShapeFreehand::setHeight(double value)
{
    if (std::isnan(value))
        return;
    auto box = m_path->bounds();
    box.height = value;
    moveBoundsTo(box);
}

void ShapeFreehand::drag(Point& point)
{
    m_points.push_back(point);
    ShapeBasic::drag(point);
}

void ShapeFreehand::mapPoints(Points& points, const Rectangle& from, const Rectangle& to, bool mirrorX, bool mirrorY)
{
    // Leaving the points alone when nothing changes also keeps rounding from creeping in.
    if (to == from && !mirrorX && !mirrorY)
        return;
    for (auto& point : points) {
        double px = point.x, py = point.y;
        // Mirrored inside the old box, before the mapping: in a box from 10 to 30, 12 becomes 30 -
        // 2 = 28.
        if (mirrorX)
            px = from.x + from.width - std::abs(px - from.x);
        if (mirrorY)
            py = from.y + from.height - std::abs(py - from.y);
        point.x = mapped(px, from.x, from.width, to.x, to.width);
        point.y = mapped(py, from.y, from.height, to.y, to.height);
    }
}

void ShapeFreehand::remapTo(const Rectangle& box)
{
    if (m_isAnimating) {
        // Each step starts from the captured offsets and not from the last step's points, so
        // rounding does not build up over an animation. With an offset of 5, a scale of 2 and a
        // box at 100 the point lands at 110. Points added since the capture have no offset and
        // stay where they are.
        const double scaleX = PathShapeSupport::animationScale(box.width, m_widthBeforeAnimation);
        const double scaleY = PathShapeSupport::animationScale(box.height, m_heightBeforeAnimation);
        for (std::size_t i = 0; i < m_points.size() && i < m_XOffSet.size(); ++i) {
            m_points[i].x = box.x + m_XOffSet[i] * scaleX;
            m_points[i].y = box.y + m_YOffSet[i] * scaleY;
        }
    } else {
        mapPoints(m_points, m_path->bounds(), box, m_shouldFlipX, m_shouldFlipY);
    }
    // Cleared so that the next mapping does not mirror the points back again.
    m_shouldFlipX = m_shouldFlipY = false;
}

void ShapeFreehand::preDraw()
{
    // Transform data goes before a plain box. Whichever is taken is reset at once, so a later
    // preDraw does not pull points edited since then back into it.
    if (auto box = std::dynamic_pointer_cast<RectangularTransformData>(m_transformData)) {
        m_transformData.reset();
        remapTo(box->boundsCorrected());
    } else if (m_newBounds) {
        const Rectangle box = *m_newBounds;
        m_newBounds.reset();
        remapTo(box);
    }
    // Without points the path keeps what it holds instead of being emptied.
    if (m_points.empty())
        return;
    m_path->clear();
    m_path->moveTo(m_points.front().x, m_points.front().y);
    for (std::size_t i = 1; i < m_points.size(); ++i)
        m_path->lineTo(m_points[i].x, m_points[i].y);
}

void ShapeFreehand::draw(platform::display::Graphics& graphics, const std::optional<platform::display::geom::Rectangle>& rect)
{
    preDraw();
    m_path->draw(graphics, rect ? rect : std::optional(bounds()));
    setShouldRedraw(false);
}

ShapeBasic::Rectangle ShapeFreehand::bounds()
{
    return m_path->bounds();
}

void ShapeFreehand::accept(IShapeVisitor& visitor)
{
    visitor.visitFreehand(std::static_pointer_cast<ShapeFreehand>(shared_from_this()));
}

void ShapeFreehand::copyInto(ShapeFreehand& copy)
{
    // The copy's points are already where this shape's flips put them.
    copy.m_shouldFlipX = copy.m_shouldFlipY = false;
    // The points go in before the fill and the fill type, because both setters look at the copy's
    // own points and ignore the call unless they form a closed shape.
    copy.m_points = m_points;
    copy.setStroke(utils::FormattingUtils::cloneStroke(stroke()));
    copy.setPatternType(m_patternType);
    copy.setFill(utils::FormattingUtils::cloneFill(m_fillType, fill()));
    copy.setFillType(m_fillType);
    copy.setDecorators(m_path->decorators());
    copy.setEffects(effects());
}

std::shared_ptr<IShape> ShapeFreehand::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = std::dynamic_pointer_cast<ShapeFreehand>(target);
    if (!copy)
        copy = std::make_shared<ShapeFreehand>();
    // The base copy runs first, so any mirror it leaves pending is cleared by copyInto.
    ShapeBasic::clone(copy);
    copyInto(*copy);
    return copy;
}

void ShapeFreehand::indent(int32_t dx, int32_t dy)
{
    for (auto& point : m_points)
        point.offset(dx, dy);
}

void ShapeFreehand::setIsHorizontalFlip(bool value)
{
    if (value != m_isHorizontalFlip)
        m_shouldFlipX = !m_shouldFlipX;
    m_isHorizontalFlip = value;
}

void ShapeFreehand::setIsVerticalFlip(bool value)
{
    if (value != m_isVerticalFlip)
        m_shouldFlipY = !m_shouldFlipY;
    m_isVerticalFlip = value;
}

void ShapeFreehand::updateShape(const TransformTool::TransformDataPtr& data)
{
    auto box = std::dynamic_pointer_cast<RectangularTransformData>(data);
    if (!box)
        return;
    m_transformData = data;
    // Compared before the flags are overwritten below; only a real change of flip asks for a
    // mirror.
    if (box->isFlippedHorizontally() != m_isHorizontalFlip)
        m_shouldFlipX = !m_shouldFlipX;
    if (box->isFlippedVertically() != m_isVerticalFlip)
        m_shouldFlipY = !m_shouldFlipY;
    m_isHorizontalFlip = box->isFlippedHorizontally();
    m_isVerticalFlip = box->isFlippedVertically();
    if (box->rotation != m_rotation) {
        m_rotation = box->rotation;
        m_rotateTransform->setAngle(m_rotation);
    }
}

bool ShapeFreehand::enclosedShape() const
{
    // The comparison is exact, so an end that merely comes near the start leaves the shape open.
    // Moving and resizing keep a closed shape closed, since equal points map to equal places.
    return m_points.size() > 1 && m_points.front().x == m_points.back().x && m_points.front().y == m_points.back().y;
}

const std::shared_ptr<platform::vector::IFill>& ShapeFreehand::fill() const
{
    return m_path->fill();
}

void ShapeFreehand::setFill(std::shared_ptr<platform::vector::IFill> value)
{
    // On an open path the call is dropped, even with null, so an earlier fill stays.
    if (enclosedShape())
        m_path->setFill(std::move(value));
}

void ShapeFreehand::setFillType(int32_t value)
{
    if (enclosedShape())
        m_fillType = value;
}

void ShapeFreehand::setStroke(std::shared_ptr<platform::vector::IStroke> value)
{
    PathShapeSupport::setStroke(*this, *m_path, std::move(value));
}

void ShapeFreehand::setDecorators(std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> value)
{
    PathShapeSupport::setDecorators(*this, *m_path, std::move(value));
}

void ShapeFreehand::setData(platform::core::Variant value)
{
    m_data = value;
    PathShapeSupport::setData(*this, *m_path, value);
}

void ShapeFreehand::setIsAnimating(bool value)
{
    m_isAnimating = value;
    if (value) {
        m_pointsBeforeAnimation.clear();
        m_XOffSet.clear();
        m_YOffSet.clear();
        // Read once from the path's bounds, so the path should be up to date with the points when
        // an animation starts.
        const double left = x(), top = y();
        for (const auto& point : m_points) {
            m_XOffSet.push_back(point.x - left);
            m_YOffSet.push_back(point.y - top);
            m_pointsBeforeAnimation.push_back(point);
        }
        m_widthBeforeAnimation = width();
        m_heightBeforeAnimation = height();
    } else {
        // Relies on an earlier call with true; without one the saved list is empty and the points
        // would be lost.
        m_points = m_pointsBeforeAnimation;
        // A box left over from the animation would otherwise be applied to the restored points, as
        // the flag is already off when preDraw runs.
        m_newBounds.reset();
        preDraw();
        m_XOffSet.clear();
        m_YOffSet.clear();
    }
}

}  // namespace riaFramework::data
