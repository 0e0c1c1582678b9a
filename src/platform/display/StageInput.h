#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

class DisplayObject;
class InteractiveObject;
class PointerEvent;
class Stage;

// Turns input at stage coordinates into display events: the window feeds it, and so does the test
// injector. Modifiers are runtime::KeyboardEvent's bits (SHIFT, CONTROL, ALT).
//
// Pointer events go to the object under the point (Stage::objectUnderPoint; the stage outside its area)
// and travel the capture, target and bubbling phases. A change of that object dispatches "pointerOut"
// on the old one, "pointerLeave" on each of its ancestors the pointer left (innermost first),
// "pointerEnter" on each ancestor of the new one it entered (outermost first) and "pointerOver" on the
// new one. A press and release on the same object give "click", or "doubleClick" for the second press
// of a double click on an object that takes them. While a button is held, moves and the release keep
// going to whatever is under the pointer, the stage outside its area, so stage listeners see them.
//
// Keys go to the application object first, then to the object with the stage focus (the stage when
// none). Unless a listener of either prevents it, Tab moves the focus along the tab order (Shift+Tab
// backwards) and the back key leaves the application.
class StageInput {
public:
    explicit StageInput(Stage& stage);
    ~StageInput();
    StageInput(const StageInput&) = delete;
    StageInput& operator=(const StageInput&) = delete;

    void pointerMove(double x, double y, uint32_t modifiers = 0);
    // `secondOfDoubleClick`: this press follows a click quickly enough to make a double click.
    void pointerDown(double x, double y, uint32_t modifiers = 0, bool secondOfDoubleClick = false);
    void pointerUp(double x, double y, uint32_t modifiers = 0);
    void wheel(double x, double y, int32_t delta, uint32_t modifiers = 0);
    // A press of the right button: the pointer moves there, then the stage's right-click handler runs
    // (no pointer press or click follows).
    void rightButtonDown(double x, double y, uint32_t modifiers = 0);
    // The pointer left the stage's area with no button held: out and leave for everything it was over.
    void pointerLeft();

    // Touch points; the primary one also drives the pointer events above.
    void touchStart(int32_t id, double x, double y, bool primary, uint32_t modifiers = 0);
    void touchMove(int32_t id, double x, double y, bool primary, uint32_t modifiers = 0);
    void touchEnd(int32_t id, double x, double y, bool primary, uint32_t modifiers = 0);

    // Return false when a listener prevented the key's default action.
    bool keyDown(uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0);
    bool keyUp(uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0);

    bool buttonDown() const { return m_buttonDown; }
    // The object the pointer is over; null when it is outside the stage.
    std::shared_ptr<InteractiveObject> objectUnderPointer() const { return m_over.lock(); }
    // Whether the object under the pointer, or one of its ancestors, asks for the hand cursor.
    bool handCursor() const;

private:
    struct Touch {
        int32_t id;
        std::weak_ptr<InteractiveObject> start;
    };

    std::shared_ptr<InteractiveObject> targetAt(double x, double y) const;
    std::shared_ptr<PointerEvent> makeEvent(const std::string& type, const InteractiveObject& target, double x,
        double y, uint32_t modifiers) const;
    void dispatch(const std::shared_ptr<InteractiveObject>& target, const std::string& type, double x, double y,
        uint32_t modifiers, int32_t delta = 0);
    // Moves "over" to `target` (null: off the stage) with the out, leave, enter and over events.
    void moveOver(const std::shared_ptr<InteractiveObject>& target, double x, double y, uint32_t modifiers);
    bool key(const std::string& type, uint32_t keyCode, uint32_t charCode, uint32_t modifiers);

    Stage& m_stage;
    std::weak_ptr<InteractiveObject> m_over;
    std::vector<std::weak_ptr<InteractiveObject>> m_overChain;  // m_over and its ancestors when it was set
    std::weak_ptr<InteractiveObject> m_pressed;
    std::weak_ptr<InteractiveObject> m_lastClicked;
    bool m_buttonDown = false;
    bool m_doubleClickPress = false;
    std::vector<Touch> m_touches;
};

}  // namespace platform::display
