#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::runtime {

// A key pressed or released. Key codes are those of the keyboard (65 for A, 27 for Escape); the
// device's back key has a code of its own outside that range.
class KeyboardEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.runtime::KeyboardEvent", core::Event)
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    static constexpr uint32_t BACK = 0x01000016;
    static constexpr uint32_t ESCAPE = 27;

    // Modifier bits.
    static constexpr uint32_t SHIFT = 1;
    static constexpr uint32_t CONTROL = 2;
    static constexpr uint32_t ALT = 4;
    static constexpr uint32_t COMMAND = 8;

    KeyboardEvent(std::string type, uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0,
        bool bubbles = true, bool cancelable = true);

    static std::shared_ptr<KeyboardEvent> make(
        std::string type, uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0);

    uint32_t keyCode() const { return m_keyCode; }
    uint32_t charCode() const { return m_charCode; }
    uint32_t modifiers() const { return m_modifiers; }
    bool shiftKey() const { return m_modifiers & SHIFT; }
    bool ctrlKey() const { return m_modifiers & CONTROL; }
    bool altKey() const { return m_modifiers & ALT; }
    bool commandKey() const { return m_modifiers & COMMAND; }

    std::shared_ptr<core::Event> clone() const override;
    std::string toString() const override;

private:
    uint32_t m_keyCode;
    uint32_t m_charCode;
    uint32_t m_modifiers;
};

}  // namespace platform::runtime
