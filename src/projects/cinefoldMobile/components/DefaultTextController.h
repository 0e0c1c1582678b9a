#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::ui {
class SkinnableTextBase;
}

namespace projects::cinefoldMobile::components {

// Shows a hint inside an empty text input and takes it away when the field takes the focus. The hint is
// the field's prompt, never its text: the field reads empty while the hint shows, and what the user
// types next is all the field holds. Every show and clear dispatches the field's "change", as an edit
// does; a typed text ends defaultTextUsed().
class DefaultTextController {
public:
    static constexpr uint32_t DEFAULT_TEXT_COLOR = 0x000000;
    static constexpr uint32_t DEFAULT_HINT_COLOR = 0x666666;

    DefaultTextController(std::shared_ptr<platform::ui::SkinnableTextBase> textInput, std::string defaultText);
    ~DefaultTextController();
    DefaultTextController(const DefaultTextController&) = delete;
    DefaultTextController& operator=(const DefaultTextController&) = delete;

    // Shows the hint again.
    void reset();

    uint32_t textColor() const { return m_textColor; }
    void setTextColor(uint32_t value) { m_textColor = value; }
    uint32_t defaultTextColor() const { return m_defaultTextColor; }
    void setDefaultTextColor(uint32_t value) { m_defaultTextColor = value; }
    bool defaultTextUsed() const { return m_defaultTextUsed; }
    void setDefaultTextUsed(bool value) { m_defaultTextUsed = value; }
    // Empties the field on every focus, also when it holds typed text.
    bool resetOnFocus() const { return m_resetOnFocus; }
    void setResetOnFocus(bool value) { m_resetOnFocus = value; }

    const std::string& defaultText() const { return m_defaultText; }

private:
    void showDefaultText();
    void clearDefaultText();
    void onFocusIn(platform::core::Event& event);
    void onFocusOut(platform::core::Event& event);
    void onChange(platform::core::Event& event);
    bool fromField(const platform::core::Event& event) const;

    std::shared_ptr<platform::ui::SkinnableTextBase> m_textInput;
    std::string m_defaultText;
    uint32_t m_textColor = DEFAULT_TEXT_COLOR;
    uint32_t m_defaultTextColor = DEFAULT_HINT_COLOR;
    bool m_defaultTextUsed = true;
    bool m_resetOnFocus = false;
};

}  // namespace projects::cinefoldMobile::components
