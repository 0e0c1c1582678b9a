#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::display {
class InteractiveObject;
}

namespace platform::ui {

// "menuOpening" on a context menu before it shows, "menuItemChosen" on the item the user chose. The
// mouse target is the object under the pointer; the owner is the object whose menu it is.
class ContextMenuEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.ui::ContextMenuEvent", core::Event)
public:
    static inline const std::string MENU_OPENING = "menuOpening";
    static inline const std::string MENU_ITEM_CHOSEN = "menuItemChosen";

    explicit ContextMenuEvent(std::string type, std::shared_ptr<display::InteractiveObject> mouseTarget = nullptr,
        std::shared_ptr<display::InteractiveObject> contextMenuOwner = nullptr);

    std::shared_ptr<display::InteractiveObject> mouseTarget() const { return m_mouseTarget.lock(); }
    std::shared_ptr<display::InteractiveObject> contextMenuOwner() const { return m_owner.lock(); }

    std::shared_ptr<core::Event> clone() const override;

private:
    std::weak_ptr<display::InteractiveObject> m_mouseTarget;
    std::weak_ptr<display::InteractiveObject> m_owner;
};

}  // namespace platform::ui
