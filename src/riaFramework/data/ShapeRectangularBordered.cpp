/*
 * Implements the stroked box: growing it from a fixed press point, judging its size, building its
 * path and copying its stroke settings. The path is rebuilt from the box at every draw, so changes
 * of position or size need no path update of their own.
 */
#include "riaFramework/data/ShapeRectangularBordered.h"

#include "riaFramework/utils/FormattingUtils.h"

#include <cmath>

namespace riaFramework::data {

ShapeRectangularBordered::ShapeRectangularBordered(double x, double y, double width, double height)
    : m_pressPoint(x, y)
{
    setX(x);
    setY(y);
    setWidth(width);
    setHeight(height);
}

void ShapeRectangularBordered::drag(Point& point)
{
    // Read before the setters below change the box. An empty box gives 0/0 and a flat one x/0,
    // neither finite, so both fall back to a square.
    double ratio = width() / height();
    if (!std::isfinite(ratio) || !(ratio > 0))
        ratio = 1;
    const bool keep = maintainAspectRatioForShapeCreation();
    const Point& press = m_pressPoint;

    if (point.x < press.x) {
        setX(point.x);
        setWidth(press.x - point.x);
    } else {
        setX(press.x);
        setWidth(point.x - press.x);
    }
    if (point.y < press.y) {
        // The height follows the width just set. With the press at (100, 100), ratio 2 and the
        // pointer at (160, 50), the width is 60, the point moves to y 70 and the height is 30.
        if (keep)
            point.y = press.y - width() / ratio;
        setY(point.y);
        setHeight(press.y - point.y);
        m_isVerticalFlip = true;
    } else {
        setY(press.y);
        setHeight(keep ? width() / ratio : point.y - press.y);
        m_isVerticalFlip = false;
    }
    ShapeBasic::drag(point);
}

bool ShapeRectangularBordered::isShapeValid()
{
    // Either side is enough: 31 by 0 passes, 30 by 20 does not.
    return std::abs(width()) > 30 || std::abs(height()) > 20;
}

void ShapeRectangularBordered::preDraw()
{
    clear();
    Geometry::moveTo(x(), y());
    lineTo(x() + width(), y());
    lineTo(x() + width(), y() + height());
    lineTo(x(), y() + height());
    lineTo(x(), y());
}

void ShapeRectangularBordered::draw(
    platform::display::Graphics& graphics, const std::optional<platform::display::geom::Rectangle>& rect)
{
    setShouldRedraw(false);
    preDraw();
    Geometry::draw(graphics, rect);
}

void ShapeRectangularBordered::copyStrokeInto(ShapeRectangularBordered& target) const
{
    target.setStroke(utils::FormattingUtils::cloneStroke(stroke()));
    target.m_patternType = m_patternType;
    target.setDecorators(decorators());
    target.m_effects = m_effects;
}

}  // namespace riaFramework::data
