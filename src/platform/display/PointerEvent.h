#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {

class InteractiveObject;

// Pointer, wheel and touch input on a display object. Local coordinates are relative to the target;
// the stage coordinates of an event made without them follow from the local ones and the target's
// place on the stage. The over, out, down, up, move, click and wheel types bubble; enter and leave
// do not.
class PointerEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.display::PointerEvent", core::Event)
public:
    static inline const std::string POINTER_DOWN = "pointerDown";
    static inline const std::string POINTER_UP = "pointerUp";
    static inline const std::string POINTER_MOVE = "pointerMove";
    static inline const std::string POINTER_OVER = "pointerOver";
    static inline const std::string POINTER_OUT = "pointerOut";
    static inline const std::string POINTER_ENTER = "pointerEnter";
    static inline const std::string POINTER_LEAVE = "pointerLeave";
    static inline const std::string CLICK = "click";
    static inline const std::string DOUBLE_CLICK = "doubleClick";
    static inline const std::string WHEEL = "wheel";
    static inline const std::string TOUCH_START = "touchStart";
    static inline const std::string TOUCH_MOVE = "touchMove";
    static inline const std::string TOUCH_END = "touchEnd";
    static inline const std::string TAP = "tap";

    // `bubbles` defaults to the type's own rule.
    explicit PointerEvent(std::string type, double localX = 0, double localY = 0);
    PointerEvent(std::string type, bool bubbles, bool cancelable, double localX = 0, double localY = 0);

    static std::shared_ptr<PointerEvent> make(std::string type, double localX = 0, double localY = 0);
    // Whether events of the type bubble when made without saying so.
    static bool bubblesByDefault(const std::string& type);

    double localX() const { return m_localX; }
    double localY() const { return m_localY; }
    void setLocalX(double value) { m_localX = value; }
    void setLocalY(double value) { m_localY = value; }
    // The stage coordinates given, or those of the local point on the target's stage (NaN before the
    // event has a display target).
    double stageX() const;
    double stageY() const;
    void setStagePosition(double x, double y);

    bool buttonDown() const { return m_buttonDown; }
    void setButtonDown(bool value) { m_buttonDown = value; }
    bool ctrlKey() const { return m_ctrlKey; }
    bool altKey() const { return m_altKey; }
    bool shiftKey() const { return m_shiftKey; }
    void setCtrlKey(bool value) { m_ctrlKey = value; }
    void setAltKey(bool value) { m_altKey = value; }
    void setShiftKey(bool value) { m_shiftKey = value; }
    // Sets the three keys from KeyboardEvent's modifier bits.
    void setModifiers(uint32_t modifiers);
    // Wheel steps, positive away from the user.
    int32_t delta() const { return m_delta; }
    void setDelta(int32_t value) { m_delta = value; }
    // Over and enter: the object the pointer came from; out and leave: the one it goes to; null for none.
    std::shared_ptr<InteractiveObject> relatedObject() const { return m_relatedObject.lock(); }
    void setRelatedObject(const std::shared_ptr<InteractiveObject>& object) { m_relatedObject = object; }
    // Touch types: the touch point and whether it is the first one down.
    int32_t touchPointID() const { return m_touchPointID; }
    bool isPrimaryTouchPoint() const { return m_primaryTouchPoint; }
    void setTouchPoint(int32_t id, bool primary)
    {
        m_touchPointID = id;
        m_primaryTouchPoint = primary;
    }

    std::shared_ptr<core::Event> clone() const override;
    std::string toString() const override;

private:
    double m_localX;
    double m_localY;
    double m_stageX = 0;
    double m_stageY = 0;
    bool m_hasStagePosition = false;
    bool m_buttonDown = false;
    bool m_ctrlKey = false;
    bool m_altKey = false;
    bool m_shiftKey = false;
    int32_t m_delta = 0;
    std::weak_ptr<InteractiveObject> m_relatedObject;
    int32_t m_touchPointID = 0;
    bool m_primaryTouchPoint = false;
};

using PointerEventPtr = std::shared_ptr<PointerEvent>;

}  // namespace platform::display
