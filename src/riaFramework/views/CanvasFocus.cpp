/*
 * Collects changes of the canvas's display tree into one deferred focus rescan, and drives a
 * cursor child that raises pointer events. Tree events set a pending flag and queue a callback,
 * which reaches rescan through the canvas. The cursor is made on its first showing and from then
 * on is only shown, hidden or moved.
 */
#include "riaFramework/views/CanvasFocus.h"

#include "platform/display/PointerEvent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/HierarchicalFocusManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/CanvasZOrder.h"
#include "riaFramework/views/MouseCursor.h"

namespace riaFramework::views {

using platform::display::DisplayObject;

CanvasFocus::CanvasFocus(ArtCanvas& canvas)
    : m_canvas(canvas)
{
}

void CanvasFocus::onTreeChanged(platform::core::Event& event)
{
    // A view that an outsider takes off the canvas leaves the display list.
    if (event.type() == DisplayObject::DETACHED)
        m_canvas.m_zOrder->noteDetached(dynamic_cast<DisplayObject*>(event.target()));
    // Detached views are noted above this check, so those that leave while a rescan is pending are
    // still recorded.
    if (m_rescanPending)
        return;
    m_rescanPending = true;
    // The callback may run after the canvas is gone, so it holds a weak pointer instead of this.
    std::weak_ptr<DisplayObject> self = m_canvas.weak_from_this();
    platform::runtime::Scheduler::callLater([self] {
        if (auto canvas = std::dynamic_pointer_cast<ArtCanvas>(self.lock()))
            canvas->m_focus->rescan(canvas);
    });
}

void CanvasFocus::rescan(const std::shared_ptr<ArtCanvas>& canvas)
{
    // Cleared before the scan, so that a tree change during it can queue another rescan.
    m_rescanPending = false;
    if (auto* manager = dynamic_cast<platform::ui::HierarchicalFocusManager*>(
            platform::ui::FocusManager::getFocusManager(canvas.get())))
        manager->refreshScan(canvas);
}

bool CanvasFocus::cursorShown() const
{
    return m_mouseCursor && m_mouseCursor->visible();
}

void CanvasFocus::showMouseCursor()
{
    // The cursor starts in the middle of the canvas; later showings keep its last position.
    if (!m_mouseCursor) {
        m_mouseCursor = std::make_shared<MouseCursor>();
        m_mouseCursor->setX(m_canvas.width() / 2);
        m_mouseCursor->setY(m_canvas.height() / 2);
        m_mouseCursor->setVisible(false);
        m_canvas.addChild(m_mouseCursor);
    }
    m_mouseCursor->setTabFocusEnabled(true);
    m_mouseCursor->setVisible(true);
}

void CanvasFocus::hideMouseCursor()
{
    if (!m_mouseCursor)
        return;
    m_mouseCursor->setTabFocusEnabled(false);
    m_mouseCursor->setVisible(false);
}

void CanvasFocus::raiseCursorPointer(const std::string& type, const Point& point)
{
    // Nothing is raised until showMouseCursor has made the cursor, but a hidden cursor still moves
    // and raises the event.
    if (!m_mouseCursor)
        return;
    m_mouseCursor->setX(point.x);
    m_mouseCursor->setY(point.y);
    auto event = std::make_shared<platform::display::PointerEvent>(type, true, false, point.x, point.y);
    event->setDelta(-1);
    m_canvas.dispatchEvent(event);
}

}  // namespace riaFramework::views
