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

// A press, drag and release of an editor controller in a shape mode: the drawing manager begins the mode's
// shape at the press, the drag stretches it and the release ends it (an invalid one is undone there); the
// new view is selected when the drawing manager selects new shapes.
class EditorShapeCreationGesture {
public:
    using PointerEvent = platform::display::PointerEvent;
    using ShapeViewPtr = std::shared_ptr<views::shapes::IShapeView>;

    explicit EditorShapeCreationGesture(EditorController& editor) : m_editor(editor) {}

    // Clears the selection and begins the shape at the press.
    void begin();
    // Drags the shape to the pointer; Shift keeps its aspect ratio.
    void move(const PointerEvent& event);
    // The release; nothing when the press was on a transform handle.
    void end(bool onHandle);
    // Selects the new view alone; a new line or curve snaps to the grid as it is selected the first time.
    void select(const ShapeViewPtr& view);

private:
    EditorController& m_editor;
};

}  // namespace riaFramework::controllers
