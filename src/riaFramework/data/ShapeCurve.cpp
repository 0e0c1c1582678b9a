/*
 * Keeps a quadratic curve as three raw points and rebuilds an inner path from them whenever
 * preDraw runs; drawing and bounds then work on that path. NaN marks an unset point, which getters
 * such as x1() read as 0 while the path, the clone and the transform data get the raw value.
 * During an animation the offsets captured by setIsAnimating(true) drive the geometry: moving or
 * sizing the shape recomputes the end and the control point from them.
 */
#include "riaFramework/data/ShapeCurve.h"

#include "TransformTool/Types/FreeTransformTool.h"
#include "platform/vector/Path.h"
#include "riaFramework/data/PathShapeSupport.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/utils/FormattingUtils.h"

#include <algorithm>

namespace riaFramework::data {

using TransformTool::ControlPoint;
using TransformTool::ControlPointMap;
using TransformTool::TransformData;

namespace {


// For 10, 40 and 25 this gives 30. The control point counts in full, although the curve itself may
// not reach it.
double extent(double a, double b, double c)
{
    return std::max({a, b, c}) - std::min({a, b, c});
}

}  // namespace

ShapeCurve::ShapeCurve(double x, double y, double x1, double y1, double cx, double cy)
    : m_startPoint(x, y), m_endPoint(x1, y1), m_controlPoint(cx, cy),
      m_path(std::make_shared<platform::vector::Path>(std::string()))
{
}

ShapeCurve::~ShapeCurve() = default;

void ShapeCurve::setX(double value)
{
    if (value == m_startPoint.x)
        return;
    if (m_isAnimating) {
        // The scale comes from the current extent, so it is read before any point moves. With an
        // offset of 30, a scale of 2 and a new x of 10, the end lands at 70.
        const double scale = PathShapeSupport::animationScale(width(), m_widthBeforeAnimation);
        m_endPoint.x = value + m_XOffSet * scale;
        m_controlPoint.x = value + m_controlPointXOffSet * scale;
    }
    m_startPoint.x = value;
}

void ShapeCurve::setY(double value)
{
    if (value == m_startPoint.y)
        return;
    if (m_isAnimating) {
        const double scale = PathShapeSupport::animationScale(height(), m_heightBeforeAnimation);
        m_endPoint.y = value + m_YOffSet * scale;
        m_controlPoint.y = value + m_controlPointYOffSet * scale;
    }
    m_startPoint.y = value;
}

double ShapeCurve::width() const
{
    return m_isAnimating ? extent(m_startPoint.x, m_endPoint.x, cx()) : ShapeBasic::width();
}

double ShapeCurve::height() const
{
    return m_isAnimating ? extent(m_startPoint.y, m_endPoint.y, cy()) : ShapeBasic::height();
}

void ShapeCurve::setWidth(double value)
{
    if (!m_isAnimating) {
        ShapeBasic::setWidth(value);
        return;
    }
    // The start stays fixed and both offsets take the same factor, so the curve keeps its
    // proportions along this axis.
    const double scale = PathShapeSupport::animationScale(value, m_widthBeforeAnimation);
    setX1(x() + m_XOffSet * scale);
    setCx(x() + m_controlPointXOffSet * scale);
}

void ShapeCurve::setHeight(double value)
{
    if (!m_isAnimating) {
        ShapeBasic::setHeight(value);
        return;
    }
    const double scale = PathShapeSupport::animationScale(value, m_heightBeforeAnimation);
    setY1(y() + m_YOffSet * scale);
    setCy(y() + m_controlPointYOffSet * scale);
}

void ShapeCurve::setIsAnimating(bool value)
{
    // Set first, because width() and height() below measure the three points only while this flag
    // is on.
    m_isAnimating = value;
    if (value) {
        m_XOffSet = x1() - x();
        m_YOffSet = y1() - y();
        m_controlPointXOffSet = cx() - x();
        m_controlPointYOffSet = cy() - y();
        m_widthBeforeAnimation = width();
        m_heightBeforeAnimation = height();
    } else {
        // The offsets are added to wherever the start is now, so the old spacing returns but a
        // moved start stays moved. The offsets are NaN until a first call with true.
        setX1(x() + m_XOffSet);
        setY1(y() + m_YOffSet);
        setCx(x() + m_controlPointXOffSet);
        setCy(y() + m_controlPointYOffSet);
    }
}

void ShapeCurve::drag(Point& point)
{
    m_endPoint = point;
    // A control point at the middle gives a straight line: from (0, 0) to (100, 40) it sits at
    // (50, 20).
    m_controlPoint = Point((m_startPoint.x + m_endPoint.x) / 2, (m_startPoint.y + m_endPoint.y) / 2);
    ShapeBasic::drag(point);
}

bool ShapeCurve::isShapeValid()
{
    return Point::distance(m_startPoint, m_endPoint) >= 5;  // false while either is NaN
}

void ShapeCurve::preDraw()
{
    // Cleared first, or each call would add another curve to the same path.
    m_path->clear();
    m_path->moveTo(m_startPoint.x, m_startPoint.y);
    m_path->curveTo(m_controlPoint.x, m_controlPoint.y, m_endPoint.x, m_endPoint.y);
}

void ShapeCurve::draw(platform::display::Graphics& graphics, const std::optional<platform::display::geom::Rectangle>& rect)
{
    // The path is rebuilt first, since the default rectangle below comes from its bounds.
    preDraw();
    m_path->draw(graphics, rect ? rect : std::optional(bounds()));
    setShouldRedraw(false);
}

ShapeBasic::Rectangle ShapeCurve::bounds()
{
    return m_path->bounds();
}

void ShapeCurve::accept(IShapeVisitor& visitor)
{
    visitor.visitCurve(std::static_pointer_cast<ShapeCurve>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeCurve::clone(const std::shared_ptr<ShapeBasic>& target)
{
    // A null target or one of another class is replaced by a new curve, built from the raw points
    // so that an unset one starts as NaN there too.
    auto copy = std::dynamic_pointer_cast<ShapeCurve>(target);
    if (!copy)
        copy = std::make_shared<ShapeCurve>(m_startPoint.x, m_startPoint.y, m_endPoint.x, m_endPoint.y,
            m_controlPoint.x, m_controlPoint.y);
    ShapeBasic::clone(copy);
    copy->setStroke(utils::FormattingUtils::cloneStroke(stroke()));
    copy->setPatternType(m_patternType);
    // The decorators themselves are shared with this curve; only the list is new.
    copy->setDecorators(m_path->decorators());
    copy->setEffects(effects());
    return copy;
}

void ShapeCurve::indent(int32_t dx, int32_t dy)
{
    ShapeBasic::indent(dx, dy);
    setX1(x1() + dx);
    setCx(cx() + dx);
    setY1(y1() + dy);
    setCy(cy() + dy);
}

TransformTool::TransformDataPtr ShapeCurve::transformData()
{
    auto points = std::make_shared<ControlPointMap>();
    points->set("start", std::make_shared<ControlPoint>(m_startPoint.x, m_startPoint.y));
    points->set("end", std::make_shared<ControlPoint>(m_endPoint.x, m_endPoint.y));
    points->set("control", std::make_shared<ControlPoint>(m_controlPoint.x, m_controlPoint.y));
    return std::make_shared<TransformData>(points, rotation());
}

void ShapeCurve::setTransformData(const TransformTool::TransformDataPtr& data)
{
    if (!data || !data->controlPoints)
        return;
    const auto& points = *data->controlPoints;
    // A point missing from the data keeps its present value.
    if (auto start = points.get("start"))
        m_startPoint = start->toPoint();
    if (auto end = points.get("end"))
        m_endPoint = end->toPoint();
    if (auto control = points.get("control"))
        m_controlPoint = control->toPoint();
    // Sent once, after all three points are in, so listeners see the finished curve.
    dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED));
}

std::shared_ptr<TransformTool::Types::TransformToolBase> ShapeCurve::transformTool()
{
    if (!m_freeTransformTool)
        m_freeTransformTool = std::make_shared<TransformTool::Types::FreeTransformTool>(false);
    return m_freeTransformTool;
}

void ShapeCurve::setStroke(std::shared_ptr<platform::vector::IStroke> value)
{
    PathShapeSupport::setStroke(*this, *m_path, std::move(value));
}

void ShapeCurve::setDecorators(std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> value)
{
    PathShapeSupport::setDecorators(*this, *m_path, std::move(value));
}

void ShapeCurve::setData(platform::core::Variant value)
{
    m_data = value;
    PathShapeSupport::setData(*this, *m_path, value);
}

}  // namespace riaFramework::data
