#pragma once

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object that can be the target of pointer input.
class InteractiveObject : public DisplayObject {
    PLATFORM_CLASS_NAME("platform.display::InteractiveObject", DisplayObject)
public:
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool value) { m_mouseEnabled = value; }

protected:
    InteractiveObject() = default;

private:
    bool m_mouseEnabled = true;
};

}  // namespace platform::display
