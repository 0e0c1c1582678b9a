/*
 * Models a straight line by its start, the inherited x and y, and its end, x1 and y1. Moving
 * either point invalidates the path, which preDraw rebuilds when next asked. While animating,
 * width and height follow from the two points, and writing a position or size moves the end by the
 * offsets that setIsAnimating recorded. Transform data carries the points as "start" and "end".
 */
#include "riaFramework/data/ShapeLine.h"

#include "TransformTool/Types/FreeTransformTool.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/core/Text.h"
#include "riaFramework/data/PathShapeSupport.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/utils/FormattingUtils.h"

namespace riaFramework::data {

using platform::core::PropertyChangeEvent;
using platform::core::Variant;
using TransformTool::ControlPoint;
using TransformTool::ControlPointMap;
using TransformTool::TransformData;

ShapeLine::ShapeLine(double x, double y, double x1, double y1)
{
    setX(x);
    setY(y);
    setX1(x1);
    setY1(y1);
}

ShapeLine::~ShapeLine() = default;

void ShapeLine::setX(double value)
{
    const double old = x();
    if (value == old)
        return;
    // The end moves first, because width() is taken from both points while animating and needs the
    // old start. With an offset of 100 and a scale of 1, moving the start from 10 to 30 puts the
    // end at 130.
    if (m_isAnimating)
        setX1(value + m_XOffSet * PathShapeSupport::animationScale(width(), m_widthBeforeAnimation));
    ShapeBasic::setX(value);
    setInvalidated(true);
    notifyPropertyChange("x", Variant(old), Variant(value));
}

void ShapeLine::setY(double value)
{
    const double old = y();
    if (value == old)
        return;
    if (m_isAnimating)
        setY1(value + m_YOffSet * PathShapeSupport::animationScale(height(), m_heightBeforeAnimation));
    ShapeBasic::setY(value);
    setInvalidated(true);
    notifyPropertyChange("y", Variant(old), Variant(value));
}

double ShapeLine::width() const
{
    return m_isAnimating ? std::abs(x() - x1()) : ShapeBasic::width();
}

double ShapeLine::height() const
{
    return m_isAnimating ? std::abs(y() - y1()) : ShapeBasic::height();
}

void ShapeLine::setWidth(double value)
{
    const double old = width();
    if (value == old)
        return;
    // The recorded offset keeps its sign, so a line running leftwards stays that way: from x 110
    // with offset -100, a scale of 0.5 puts the end at 60.
    if (m_isAnimating)
        setX1(x() + m_XOffSet * PathShapeSupport::animationScale(value, m_widthBeforeAnimation));
    else
        ShapeBasic::setWidth(value);
    notifyPropertyChange("width", Variant(old), Variant(value));
}

void ShapeLine::setHeight(double value)
{
    const double old = height();
    if (value == old)
        return;
    if (m_isAnimating)
        setY1(y() + m_YOffSet * PathShapeSupport::animationScale(value, m_heightBeforeAnimation));
    else
        ShapeBasic::setHeight(value);
    notifyPropertyChange("height", Variant(old), Variant(value));
}

// Unlike setX it sends no property change, so listeners hear of a moved end only through
// setTransformData.
void ShapeLine::setX1(double value)
{
    if (value == m_x1)
        return;
    m_x1 = value;
    setInvalidated(true);
}

void ShapeLine::setY1(double value)
{
    if (value == m_y1)
        return;
    m_y1 = value;
    setInvalidated(true);
}

// Switching off restores the recorded offsets from wherever the start is now, so the line regains
// its length and direction but keeps its new place. It must follow a call with true, which records
// them; a repeated true records the line as currently scaled.
void ShapeLine::setIsAnimating(bool value)
{
    m_isAnimating = value;
    if (value) {
        m_XOffSet = x1() - x();
        m_YOffSet = y1() - y();
        m_widthBeforeAnimation = std::abs(m_XOffSet);
        m_heightBeforeAnimation = std::abs(m_YOffSet);
    } else {
        setX1(x() + m_XOffSet);
        setY1(y() + m_YOffSet);
    }
}

void ShapeLine::drag(Point& point)
{
    setX1(point.x);
    setY1(point.y);
}

bool ShapeLine::isShapeValid()
{
    // From (0, 0) to (3, 4) is exactly 5 and valid, while (3, 3) gives about 4.24 and is not.
    return Point::distance(Point(x(), y()), Point(x1(), y1())) >= 5;
}

void ShapeLine::preDraw()
{
    if (!invalidated())
        return;
    clear();
    Geometry::moveTo(x(), y());
    lineTo(x1(), y1());
    setInvalidated(false);
}

void ShapeLine::draw(platform::display::Graphics& graphics, const std::optional<platform::display::geom::Rectangle>& rect)
{
    // The path must be current before drawing, as the setters only mark it.
    preDraw();
    Geometry::draw(graphics, rect ? rect : std::optional(bounds()));
}

void ShapeLine::accept(IShapeVisitor& visitor)
{
    visitor.visitLine(std::static_pointer_cast<ShapeLine>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeLine::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = std::dynamic_pointer_cast<ShapeLine>(target);
    if (!copy)
        copy = std::make_shared<ShapeLine>(x(), y(), x1(), y1());
    ShapeBasic::clone(copy);
    copy->setStroke(utils::FormattingUtils::cloneStroke(stroke()));
    copy->setPatternType(m_patternType);
    copy->setDecorators(decorators());
    copy->setEffects(effects());
    return copy;
}

void ShapeLine::indent(int32_t dx, int32_t dy)
{
    ShapeBasic::indent(dx, dy);
    setX1(x1() + dx);
    setY1(y1() + dy);
}

// Builds new points on each call, so changing the result does not move the line. The rotation is 0
// because the points already hold the direction.
TransformTool::TransformDataPtr ShapeLine::transformData()
{
    auto points = std::make_shared<ControlPointMap>();
    points->set("start", std::make_shared<ControlPoint>(x(), y()));
    points->set("end", std::make_shared<ControlPoint>(x1(), y1()));
    return std::make_shared<TransformData>(points, 0);
}

void ShapeLine::setTransformData(const TransformTool::TransformDataPtr& data)
{
    if (!data || !data->controlPoints)
        return;
    const bool listened = hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE);
    // Taken before any point moves, and only for a listener, since it allocates. A missing handle
    // leaves its end where it was.
    auto old = listened ? transformData() : nullptr;
    if (auto start = data->controlPoints->get("start")) {
        setX(start->x);
        setY(start->y);
    }
    if (auto end = data->controlPoints->get("end")) {
        setX1(end->x);
        setY1(end->y);
    }
    if (listened)
        notifyPropertyChange("transformData", Variant::native(old), Variant::native(data));
}

std::shared_ptr<TransformTool::Types::TransformToolBase> ShapeLine::transformTool()
{
    if (!m_freeTransformTool)
        m_freeTransformTool = std::make_shared<TransformTool::Types::FreeTransformTool>(false);
    return m_freeTransformTool;
}

std::string ShapeLine::toString() const
{
    using platform::core::numberToString;
    return "(" + numberToString(x()) + ", " + numberToString(y()) + ", " + numberToString(x1()) + ", "
        + numberToString(y1()) + ")";
}

}  // namespace riaFramework::data
