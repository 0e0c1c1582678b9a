#include "platform/ui/DragEvent.h"

#include "platform/core/Text.h"
#include "platform/runtime/KeyboardEvent.h"

namespace platform::ui {

DragEvent::DragEvent(std::string type, bool bubbles, bool cancelable) : core::Event(std::move(type), bubbles, cancelable) {}

std::shared_ptr<DragEvent> DragEvent::make(std::string type)
{
    const bool bubbles = type != DRAG_END;
    return std::make_shared<DragEvent>(std::move(type), bubbles, true);
}

void DragEvent::setModifiers(uint32_t modifiers)
{
    m_shiftKey = modifiers & runtime::KeyboardEvent::SHIFT;
    m_ctrlKey = modifiers & runtime::KeyboardEvent::CONTROL;
    m_altKey = modifiers & runtime::KeyboardEvent::ALT;
}

std::shared_ptr<core::Event> DragEvent::clone() const
{
    auto copy = std::make_shared<DragEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string DragEvent::toString() const
{
    return formatToString(classInfo().shortName(),
        "action=\"" + m_action + "\" localX=" + core::numberToString(m_localX)
            + " localY=" + core::numberToString(m_localY));
}

}  // namespace platform::ui
