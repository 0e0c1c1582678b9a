#pragma once

#include "platform/display/geom/Point.h"

#include <memory>
#include <string>

namespace platform::core {
class Event;
}

namespace riaFramework::views {

class ArtCanvas;
class MouseCursor;

// Keyboard focus on a slide canvas: the focus rescan after its display tree changes, and the crosshair cursor
// that places and drags at a point of the canvas through synthetic pointer events.
class CanvasFocus {
public:
    using Point = platform::display::geom::Point;

    explicit CanvasFocus(ArtCanvas& canvas);

    // A display object came or went below the canvas: one rescan at the next update pass.
    void onTreeChanged(platform::core::Event& event);
    bool cursorShown() const;
    void showMouseCursor();
    void hideMouseCursor();
    const std::shared_ptr<MouseCursor>& mouseCursor() const { return m_mouseCursor; }
    // Moves the cursor to the point and raises a pointer event of the type there on the canvas.
    void raiseCursorPointer(const std::string& type, const Point& point);

private:
    void rescan(const std::shared_ptr<ArtCanvas>& canvas);

    ArtCanvas& m_canvas;
    std::shared_ptr<MouseCursor> m_mouseCursor;
    bool m_rescanPending = false;
};

}  // namespace riaFramework::views
