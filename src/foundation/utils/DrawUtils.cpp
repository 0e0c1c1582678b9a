#include "foundation/utils/DrawUtils.h"

#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

namespace foundation::utils {

using platform::display::geom::Matrix;
using platform::display::geom::Point;
using platform::display::geom::Rectangle;

Rectangle DrawUtils::getRectFitSize(double width, double height, double boxWidth, double boxHeight)
{
    double divisor;
    if (std::isnan(boxHeight))
        divisor = width / boxWidth;
    else if (boxWidth / boxHeight < width / height)
        divisor = width / boxWidth;
    else
        divisor = height / boxHeight;

    const double fittedWidth = width / divisor;
    const double fittedHeight = height / divisor;
    return Rectangle((boxWidth - fittedWidth) / 2, (boxHeight - fittedHeight) / 2, fittedWidth, fittedHeight);
}

void DrawUtils::rotateObject(platform::display::DisplayObject& object, double angle)
{
    Matrix matrix = object.matrix();
    const Point pivot = matrix.transformPoint(Point(object.width() / 2, object.height() / 2));
    matrix.translate(-pivot.x, -pivot.y);
    matrix.rotate(angle * std::numbers::pi / 180);
    matrix.translate(pivot.x, pivot.y);
    object.setMatrix(matrix);
}

}  // namespace foundation::utils
