#include "platform/display/Sprite.h"

#include "platform/display/ContentPainter.h"

namespace platform::display {

void Sprite::drawContent(ContentPainter& painter) const
{
    if (!m_graphics.isEmpty())
        painter.drawGraphics(m_graphics);
}

std::optional<geom::Rectangle> Sprite::contentBounds(bool withStrokes) const
{
    return m_graphics.bounds(withStrokes);
}

bool Sprite::hitTestContent(double x, double y) const
{
    return m_graphics.hitTest(x, y);
}

}  // namespace platform::display
