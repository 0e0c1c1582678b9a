/*
 * Holds one shared set of copied shapes and works out how far the next paste is shifted.
 */
#include "riaFramework/commands/Clipboard.h"

#include "riaFramework/data/IShape.h"
#include "riaFramework/views/ArtCanvas.h"

namespace riaFramework::commands {

Clipboard& Clipboard::instance()
{
    static Clipboard clipboard;
    return clipboard;
}

void Clipboard::setShapes(Shapes value)
{
    m_shapes = std::move(value);
    m_startX = 0;
    m_startY = 0;
}

bool Clipboard::sameCanvas() const
{
    // An unset or expired source matches nothing, so two empty pointers do not count as the same
    // canvas.
    const auto source = m_sourceArtCanvas.lock();
    return source && source == m_destinationArtCanvas.lock();
}

int Clipboard::startX()
{
    if (sameCanvas())
        m_startX += PASTE_INDENTATION;
    return m_startX;
}

int Clipboard::startY()
{
    if (sameCanvas())
        m_startY += PASTE_INDENTATION;
    // The source moves only here, so startX and startY compare the same pair. Repeated pastes on
    // the canvas copied from give 10, then 20.
    m_sourceArtCanvas = m_destinationArtCanvas;
    return m_startY;
}

void Clipboard::clear()
{
    *this = Clipboard();
}

}  // namespace riaFramework::commands
