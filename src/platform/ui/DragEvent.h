#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::display {
class InteractiveObject;
}

namespace platform::ui {

class DragSource;

// A drag passing over targets ("dragEnter", "dragOver", "dragLeave", "drop", which bubble) and ending
// on its initiator ("dragEnd"). The local position is relative to the target the event was sent to.
class DragEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.ui::DragEvent", core::Event)
public:
    static inline const std::string DRAG_ENTER = "dragEnter";
    static inline const std::string DRAG_OVER = "dragOver";
    static inline const std::string DRAG_LEAVE = "dragLeave";
    static inline const std::string DRAG_DROP = "drop";
    static inline const std::string DRAG_END = "dragEnd";

    explicit DragEvent(std::string type, bool bubbles = true, bool cancelable = true);

    static std::shared_ptr<DragEvent> make(std::string type);

    // "move", "copy", "link" or "none" (DragManager's constants).
    const std::string& action() const { return m_action; }
    void setAction(std::string value) { m_action = std::move(value); }
    std::shared_ptr<display::InteractiveObject> dragInitiator() const { return m_initiator.lock(); }
    void setDragInitiator(const std::shared_ptr<display::InteractiveObject>& value) { m_initiator = value; }
    std::shared_ptr<DragSource> dragSource() const { return m_source; }
    void setDragSource(std::shared_ptr<DragSource> value) { m_source = std::move(value); }
    double localX() const { return m_localX; }
    double localY() const { return m_localY; }
    void setLocal(double x, double y)
    {
        m_localX = x;
        m_localY = y;
    }
    double stageX() const { return m_stageX; }
    double stageY() const { return m_stageY; }
    void setStagePosition(double x, double y)
    {
        m_stageX = x;
        m_stageY = y;
    }
    bool shiftKey() const { return m_shiftKey; }
    bool ctrlKey() const { return m_ctrlKey; }
    bool altKey() const { return m_altKey; }
    // Sets the three keys from KeyboardEvent's modifier bits.
    void setModifiers(uint32_t modifiers);

    std::shared_ptr<core::Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_action;
    std::weak_ptr<display::InteractiveObject> m_initiator;
    std::shared_ptr<DragSource> m_source;
    double m_localX = 0;
    double m_localY = 0;
    double m_stageX = 0;
    double m_stageY = 0;
    bool m_shiftKey = false;
    bool m_ctrlKey = false;
    bool m_altKey = false;
};

using DragEventPtr = std::shared_ptr<DragEvent>;

}  // namespace platform::ui
