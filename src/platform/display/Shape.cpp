#include "platform/display/Shape.h"

#include "platform/display/ContentPainter.h"

namespace platform::display {

void Shape::drawContent(ContentPainter& painter) const
{
    if (!m_graphics.isEmpty())
        painter.drawGraphics(m_graphics);
}

std::optional<geom::Rectangle> Shape::contentBounds(bool withStrokes) const
{
    return m_graphics.bounds(withStrokes);
}

bool Shape::hitTestContent(double x, double y) const
{
    return m_graphics.hitTest(x, y);
}

}  // namespace platform::display
