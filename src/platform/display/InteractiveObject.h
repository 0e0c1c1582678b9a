#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>

namespace platform::display {

// A display object that can be the target of pointer input.
class InteractiveObject : public DisplayObject {
    PLATFORM_CLASS_NAME("platform.display::InteractiveObject", DisplayObject)
public:
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool value) { m_mouseEnabled = value; }
    // Whether a second click in quick succession gives "doubleClick" instead of a second "click".
    bool doubleClickEnabled() const { return m_doubleClickEnabled; }
    void setDoubleClickEnabled(bool value) { m_doubleClickEnabled = value; }
    // Whether the pointer shows as a hand over this object and what it holds.
    bool useHandCursor() const { return m_useHandCursor; }
    void setUseHandCursor(bool value) { m_useHandCursor = value; }

    // Tab order: only tab-enabled objects take focus by the Tab key; those with a tab index (0 or more)
    // come first, by index, the others after them in display-list order.
    bool tabEnabled() const { return m_tabEnabled; }
    void setTabEnabled(bool value) { m_tabEnabled = value; }
    int32_t tabIndex() const { return m_tabIndex; }
    void setTabIndex(int32_t value) { m_tabIndex = value < 0 ? -1 : value; }

protected:
    InteractiveObject() = default;

private:
    bool m_mouseEnabled = true;
    bool m_doubleClickEnabled = false;
    bool m_useHandCursor = false;
    bool m_tabEnabled = false;
    int32_t m_tabIndex = -1;
};

}  // namespace platform::display
