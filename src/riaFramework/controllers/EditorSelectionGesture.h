#pragma once

#include <memory>

namespace platform::display {
class PointerEvent;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::controllers {

class EditorController;

// A press, drag and release of an editor controller in selection mode: a press on a view selects it (or with
// Ctrl or Shift toggles it), a drag past the threshold hands the view to the transform tool, a click on the
// only selected text view starts its editing; a press on no view, the background or a locked view runs a
// rubber band.
class EditorSelectionGesture {
public:
    using PointerEvent = platform::display::PointerEvent;
    using ShapeViewPtr = std::shared_ptr<views::shapes::IShapeView>;

    explicit EditorSelectionGesture(EditorController& editor) : m_editor(editor) {}

    // A new press: no move has started yet.
    void reset() { m_startedMove = false; }
    // A press while the previous one is still down: a rubber band it began ends.
    void abandon();
    void press(const PointerEvent& event);
    void move(const PointerEvent& event);
    void release(PointerEvent& event, bool onHandle);
    bool startedMove() const { return m_startedMove; }

private:
    // Whether the first selected view is the pressed one, or the container of the pressed flow-text frame.
    bool countsAsSelected(const ShapeViewPtr& first) const;

    EditorController& m_editor;
    bool m_startedMove = false;
    bool m_bandStarted = false;
};

}  // namespace riaFramework::controllers
