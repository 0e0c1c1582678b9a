#include "platform/ui/ContextMenuEvent.h"

#include "platform/display/InteractiveObject.h"

namespace platform::ui {

ContextMenuEvent::ContextMenuEvent(std::string type, std::shared_ptr<display::InteractiveObject> mouseTarget,
    std::shared_ptr<display::InteractiveObject> contextMenuOwner)
    : core::Event(std::move(type), false, false), m_mouseTarget(mouseTarget), m_owner(contextMenuOwner)
{
}

std::shared_ptr<core::Event> ContextMenuEvent::clone() const
{
    return std::make_shared<ContextMenuEvent>(type(), mouseTarget(), contextMenuOwner());
}

}  // namespace platform::ui
