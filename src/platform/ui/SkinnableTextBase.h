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

// Editable text in a skin (parts "textDisplay", a text field, and the optional "promptDisplay", shown
// while the text is empty). The user's edits dispatch "change" from the component; text set by code
// dispatches nothing, and code may dispatch "change" itself. The text takes the text styles
// ("fontFamily", "fontSize", "color"...), also when they change at run time. The component takes the
// keyboard focus through the focus manager (Tab, a press) and from code; the focus goes on to its
// field. The style "promptColor" colours the prompt in place of the skin's own. A password field masks
// the prompt as well. Keys reach the component's listeners from its
// field; "softKeyboardClosed" reaches them the same way.
class SkinnableTextBase : public SkinnableComponent, public IFocusManagerComponent {
    PLATFORM_CLASS_NAME("platform.ui::SkinnableTextBase", SkinnableComponent)
public:
    static inline const std::string CHANGE = "change";
    static inline const std::string PROMPT_COLOR_STYLE = "promptColor";

    ~SkinnableTextBase() override;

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
    // Whether the text can be selected (and copied) when it is not editable.
    bool selectable() const { return m_selectable; }
    void setSelectable(bool value);

    // Whether the field asks for the on-screen keyboard when it takes the focus.
    bool needsSoftKeyboard() const { return m_needsSoftKeyboard; }
    void setNeedsSoftKeyboard(bool value);
    // Gives the field the focus and asks for the on-screen keyboard; false where there is none.
    bool requestSoftKeyboard();

    const std::shared_ptr<text::TextField>& textDisplay() const { return m_field; }
    // The prompt as shown (masked for a password field).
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

protected:
    SkinnableTextBase();

    std::vector<SkinPartInfo> skinParts() const override;
    void partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void createChildren() override;
    void commitProperties() override;
    void styleChanged(const std::string& styleProp) override;

    // The skin class taken when no "skinClass" style is set.
    virtual std::shared_ptr<ClassFactory> defaultSkin() const = 0;
    // Sets what the subclass decides about a newly found field (lines, wrapping).
    virtual void configureField(text::TextField& field) {}
    // A key went down in the field, before the field handles it.
    virtual void fieldKeyDown(core::Event& event) {}
    // The user changed the text: the prompt follows and "change" is dispatched.
    void userChangedText();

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
    bool m_selectable = true;
    bool m_needsSoftKeyboard = false;
    bool m_focusEnabled = true;
    bool m_tabFocusEnabled = true;
    bool m_formatInvalid = true;
    std::shared_ptr<text::TextField> m_field;
    std::shared_ptr<Label> m_promptLabel;
};

}  // namespace platform::ui
