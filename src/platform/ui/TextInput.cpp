#include "platform/ui/TextInput.h"

#include "platform/core/Text.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldType.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInputSkin.h"
#include "platform/ui/TextStyles.h"

#include <cmath>

namespace platform::ui {

TextInput::TextInput()
{
    setTabEnabled(true);
    addEventListener(display::FocusEvent::FOCUS_IN, this, &TextInput::onFocusIn);
}

TextInput::~TextInput()
{
    if (m_field) {
        m_field->removeEventListener(text::TextField::CHANGE, this, &TextInput::onFieldChange);
        m_field->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &TextInput::onFieldKeyDown);
    }
}

const std::shared_ptr<ClassFactory>& TextInput::defaultSkinClass()
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.TextInputSkin", [] { return std::make_shared<TextInputSkin>(); });
    return factory;
}

std::string TextInput::text() const
{
    return m_field ? m_field->text() : m_text;
}

void TextInput::setText(const std::string& value)
{
    m_text = value;
    if (m_field) {
        m_field->setText(value);
        m_text = m_field->text();
    }
    updatePrompt();
}

void TextInput::setPrompt(const std::string& value)
{
    m_prompt = value;
    updatePrompt();
}

void TextInput::setMaxChars(int32_t value)
{
    m_maxChars = value < 0 ? 0 : value;
    applyFieldProperties();
}

void TextInput::setRestrict(const std::string& value)
{
    m_restrict = value;
    applyFieldProperties();
}

void TextInput::setDisplayAsPassword(bool value)
{
    m_displayAsPassword = value;
    applyFieldProperties();
    updatePrompt();
}

void TextInput::setEditable(bool value)
{
    m_editable = value;
    applyFieldProperties();
}

std::string TextInput::shownPrompt() const
{
    if (!m_displayAsPassword)
        return m_prompt;
    std::string masked;
    for (char c : m_prompt)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)  // one mark per code point
            masked += '*';
    return masked;
}

void TextInput::setTabFocusEnabled(bool value)
{
    m_tabFocusEnabled = value;
    setTabEnabled(value);
}

void TextInput::setFocus()
{
    std::shared_ptr<display::InteractiveObject> target = m_field;
    if (!target)
        target = std::static_pointer_cast<display::InteractiveObject>(shared_from_this());
    FocusManager::requestFocus(*this, target);
}

void TextInput::drawFocus(bool isFocused)
{
    if (isFocused)
        FocusManager::drawFrameAround(*this);
    else
        FocusManager::clearFrameOf(*this);
}

std::vector<SkinPartInfo> TextInput::skinParts() const
{
    return {{"textDisplay", true}, {"promptDisplay", false}};
}

void TextInput::partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    if (partName == "textDisplay") {
        m_field = std::dynamic_pointer_cast<text::TextField>(instance);
        if (!m_field)
            return;
        m_field->setText(m_text);
        m_field->addEventListener(text::TextField::CHANGE, this, &TextInput::onFieldChange);
        m_field->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &TextInput::onFieldKeyDown);
        m_formatInvalid = true;
        applyFieldProperties();
        invalidateProperties();
    } else if (partName == "promptDisplay") {
        m_promptLabel = std::dynamic_pointer_cast<Label>(instance);
    }
    updatePrompt();
}

void TextInput::partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    if (partName == "textDisplay" && m_field) {
        m_text = m_field->text();
        m_field->removeEventListener(text::TextField::CHANGE, this, &TextInput::onFieldChange);
        m_field->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &TextInput::onFieldKeyDown);
        m_field.reset();
    } else if (partName == "promptDisplay") {
        m_promptLabel.reset();
    }
}

void TextInput::createChildren()
{
    if (getStyle(SKIN_CLASS).isUnset())
        setStyle(SKIN_CLASS, defaultSkinClass());
    SkinnableComponent::createChildren();
}

void TextInput::commitProperties()
{
    SkinnableComponent::commitProperties();
    applyFieldProperties();
    if (m_field && m_formatInvalid) {
        const text::TextFormat format = TextStyles::format(*this);
        m_field->setDefaultTextFormat(format);
        m_field->setTextFormat(format);
        m_formatInvalid = false;
    }
}

void TextInput::styleChanged(const std::string& styleProp)
{
    SkinnableComponent::styleChanged(styleProp);
    m_formatInvalid = true;
    invalidateProperties();
}

void TextInput::applyFieldProperties()
{
    if (!m_field)
        return;
    m_field->setMaxChars(m_maxChars);
    m_field->setRestrict(m_restrict);
    m_field->setDisplayAsPassword(m_displayAsPassword);
    m_field->setType(m_editable && enabled() ? text::TextFieldType::INPUT : text::TextFieldType::DYNAMIC);
    m_field->setSelectable(enabled());
    m_field->setTabEnabled(false);  // the input is the tab stop
}

void TextInput::updatePrompt()
{
    if (!m_promptLabel)
        return;
    m_promptLabel->setText(shownPrompt());
    m_promptLabel->setVisible(!m_prompt.empty() && text().empty());
}

void TextInput::onFieldChange(core::Event& event)
{
    // The field's own notice stops here; the input announces the edit.
    event.stopPropagation();
    if (m_field)
        m_text = m_field->text();
    updatePrompt();
    dispatchEvent(core::Event::make(CHANGE));
}

void TextInput::onFieldKeyDown(core::Event& event)
{
    auto* key = dynamic_cast<runtime::KeyboardEvent*>(&event);
    if (key && key->keyCode() == display::Keyboard::ENTER && event.target() == m_field.get())
        dispatchEvent(core::Event::make(ENTER));
}

void TextInput::onFocusIn(core::Event& event)
{
    // Focus given to the input itself goes on to its field.
    if (event.target() == this && m_field && m_field->stage())
        stage()->setFocus(m_field);
}

}  // namespace platform::ui
