/*
 * Draws a red crosshair into a child sprite and the focus frame into the component's own graphics,
 * so drawFocus can clear and redraw the frame without touching the cross.
 */
#include "riaFramework/views/MouseCursor.h"

#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

namespace riaFramework::views {

namespace {

constexpr uint32_t RED = 0xFF0000;

}  // namespace

MouseCursor::MouseCursor()
{
    setName("MouseCursor");
}

void MouseCursor::createChildren()
{
    m_drawingBoard = std::make_shared<platform::display::Sprite>();
    m_drawingBoard->setName("drawingBoard");
    auto& g = m_drawingBoard->graphics();
    g.lineStyle(1, RED, 0.75);
    // The four arms run from 3 to 12 units out, which leaves the hot spot itself uncovered.
    g.moveTo(-12, 0);
    g.lineTo(-3, 0);
    g.moveTo(3, 0);
    g.lineTo(12, 0);
    g.moveTo(0, -12);
    g.lineTo(0, -3);
    g.moveTo(0, 3);
    g.lineTo(0, 12);
    g.drawCircle(0, 0, 6);
    addChild(m_drawingBoard);
}

void MouseCursor::drawFocus(bool show)
{
    auto& g = graphics();
    g.clear();
    if (!show)
        return;
    g.lineStyle(3, RED, 1);
    g.drawRect(-12, -12, 24, 24);
}

}  // namespace riaFramework::views
