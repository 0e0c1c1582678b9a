#include "platform/runtime/KeyboardEvent.h"

namespace platform::runtime {

KeyboardEvent::KeyboardEvent(
    std::string type, uint32_t keyCode, uint32_t charCode, uint32_t modifiers, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_keyCode(keyCode), m_charCode(charCode), m_modifiers(modifiers)
{
}

std::shared_ptr<KeyboardEvent> KeyboardEvent::make(
    std::string type, uint32_t keyCode, uint32_t charCode, uint32_t modifiers)
{
    return std::make_shared<KeyboardEvent>(std::move(type), keyCode, charCode, modifiers);
}

std::shared_ptr<core::Event> KeyboardEvent::clone() const
{
    auto copy = std::make_shared<KeyboardEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string KeyboardEvent::toString() const
{
    return formatToString(classInfo().shortName(),
        "keyCode=" + std::to_string(m_keyCode) + " charCode=" + std::to_string(m_charCode)
            + " modifiers=" + std::to_string(m_modifiers));
}

}  // namespace platform::runtime
