#pragma once

#include <string>

namespace platform::display {
class PointerEvent;
}

namespace riaFramework::controllers {

class EditorController;
class EditorShapeCreationGesture;

// The freehand and polyline shapes of an editor controller. A freehand stroke is drawn between a press and
// its release; a polyline takes a corner at each press while its trailing point follows the pointer, and ends
// on a double click or Escape. Where the controller supports enclosed shapes, a shape that left the circle
// around its start and ends inside it asks whether to close it.
class EditorPathGesture {
public:
    using PointerEvent = platform::display::PointerEvent;

    EditorPathGesture(EditorController& editor, EditorShapeCreationGesture& creation)
        : m_editor(editor), m_creation(creation)
    {
    }

    static bool isPathMode(const std::string& mode);
    // A polyline is open in that mode: pointer moves are heard between presses.
    bool polyLineOpen(const std::string& mode) const;
    void press(const PointerEvent& event, const std::string& mode);
    void move(const PointerEvent& event, const std::string& mode);
    // The release of a freehand stroke; false when the shape ends as a dragged shape does.
    bool releaseFreehand();
    // The drawing manager ended the shape.
    void creationEnded() { m_shapeUnderCreation = false; }

    bool endPolyLine();
    void forceEnd(bool removeTrailingPoint);
    bool verifyEnclosed(bool askQuestion);
    void closeShape();

private:
    void listenToDoubleClick(bool on);

    EditorController& m_editor;
    EditorShapeCreationGesture& m_creation;
    bool m_shapeUnderCreation = false;
    // The pointer has been farther than the enclose distance from the start.
    bool m_shapeRangeOut = false;
};

}  // namespace riaFramework::controllers
