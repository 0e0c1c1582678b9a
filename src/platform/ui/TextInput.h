#pragma once

#include "platform/ui/IFocusManagerComponent.h"
#include "platform/ui/SkinnableComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::text {
class TextField;
}

namespace platform::ui {

class Label;

// One line of editable text in a skin (parts "textDisplay", a text field, and the optional
// "promptDisplay", shown while the text is empty). The user's edits dispatch "change" from the
// input; text set by code dispatches nothing. Enter dispatches "enter". The text takes the text
// styles ("fontFamily", "fontSize", "color"...). The input takes the keyboard focus through the focus
// manager (Tab, a press) and from code; the focus goes on to its field. A password input masks the
// prompt as well. Without a "skinClass" style it takes TextInputSkin.
class TextInput : public SkinnableComponent, public IFocusManagerComponent {
    PLATFORM_CLASS_NAME("platform.ui::TextInput", SkinnableComponent)
public:
    static inline const std::string CHANGE = "change";
    static inline const std::string ENTER = "enter";

    TextInput();
    ~TextInput() override;

    std::string text() const;
    void setText(const std::string& value);
    const std::string& prompt() const { return m_prompt; }
    void setPrompt(const std::string& value);
    // 0 for no limit; applies to what the user types.
    int32_t maxChars() const { return m_maxChars; }
    void setMaxChars(int32_t value);
    // The characters the user may type ("a-z", "^" to exclude, "\" escapes); empty for all.
    const std::string& restrict() const { return m_restrict; }
    void setRestrict(const std::string& value);
    bool displayAsPassword() const { return m_displayAsPassword; }
    void setDisplayAsPassword(bool value);
    bool editable() const { return m_editable; }
    void setEditable(bool value);

    const std::shared_ptr<text::TextField>& textDisplay() const { return m_field; }
    // The prompt as shown (masked for a password input).
    std::string shownPrompt() const;

    bool focusEnabled() const override { return m_focusEnabled; }
    void setFocusEnabled(bool value) override { m_focusEnabled = value; }
    bool hasFocusableChildren() const override { return false; }
    void setHasFocusableChildren(bool) override {}
    bool tabFocusEnabled() const override { return m_tabFocusEnabled; }
    void setTabFocusEnabled(bool value) override;
    bool mouseFocusEnabled() const override { return true; }
    // At once while on a stage and no deferred calls run; otherwise on the next deferred-call pass.
    void setFocus() override;
    void drawFocus(bool isFocused) override;

    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::vector<SkinPartInfo> skinParts() const override;
    void partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void createChildren() override;
    void commitProperties() override;
    void styleChanged(const std::string& styleProp) override;

private:
    void onFieldChange(core::Event& event);
    void onFieldKeyDown(core::Event& event);
    void onFocusIn(core::Event& event);
    void applyFieldProperties();
    void updatePrompt();

    std::string m_text;
    std::string m_prompt;
    int32_t m_maxChars = 0;
    std::string m_restrict;
    bool m_displayAsPassword = false;
    bool m_editable = true;
    bool m_focusEnabled = true;
    bool m_tabFocusEnabled = true;
    bool m_formatInvalid = true;
    std::shared_ptr<text::TextField> m_field;
    std::shared_ptr<Label> m_promptLabel;
};

using TextInputPtr = std::shared_ptr<TextInput>;

}  // namespace platform::ui
