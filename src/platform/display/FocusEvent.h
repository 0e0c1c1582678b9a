#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::display {

class InteractiveObject;

// Stage focus moving: "focusOut" on the object losing it, then "focusIn" on the one gaining it. Both
// bubble. The related object is the other side of the move (null for the stage).
class FocusEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.display::FocusEvent", core::Event)
public:
    static inline const std::string FOCUS_IN = "focusIn";
    static inline const std::string FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type, std::shared_ptr<InteractiveObject> relatedObject = nullptr,
        bool bubbles = true, bool cancelable = false);

    std::shared_ptr<InteractiveObject> relatedObject() const { return m_relatedObject.lock(); }
    void setRelatedObject(const std::shared_ptr<InteractiveObject>& object) { m_relatedObject = object; }

    std::shared_ptr<core::Event> clone() const override;

private:
    std::weak_ptr<InteractiveObject> m_relatedObject;
};

}  // namespace platform::display
