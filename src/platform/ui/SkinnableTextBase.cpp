#include "platform/ui/SkinnableTextBase.h"

#include "platform/display/FocusEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldType.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextStyles.h"

namespace platform::ui {

namespace {
// Ahead of the field's own key handling.
constexpr int32_t BEFORE_FIELD = 1;
}  // namespace

SkinnableTextBase::SkinnableTextBase()
{
    setTabEnabled(true);
    addEventListener(display::FocusEvent::FOCUS_IN, this, &SkinnableTextBase::onFocusIn);
}

SkinnableTextBase::~SkinnableTextBase()
{
    if (m_field) {
        m_field->removeEventListener(text::TextField::CHANGE, this, &SkinnableTextBase::onFieldChange);
        m_field->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &SkinnableTextBase::onFieldKeyDown);
    }
}

std::string SkinnableTextBase::text() const
{
    return m_field ? m_field->text() : m_text;
}

void SkinnableTextBase::setText(const std::string& value)
{
    m_text = value;
    if (m_field) {
        m_field->setText(value);
        m_text = m_field->text();
    }
    updatePrompt();
}

void SkinnableTextBase::setPrompt(const std::string& value)
{
    m_prompt = value;
    updatePrompt();
}

void SkinnableTextBase::setMaxChars(int32_t value)
{
    m_maxChars = value < 0 ? 0 : value;
    applyFieldProperties();
}

void SkinnableTextBase::setRestrict(const std::string& value)
{
    m_restrict = value;
    applyFieldProperties();
}

void SkinnableTextBase::setDisplayAsPassword(bool value)
{
    m_displayAsPassword = value;
    applyFieldProperties();
    updatePrompt();
}

void SkinnableTextBase::setEditable(bool value)
{
    m_editable = value;
    applyFieldProperties();
}

void SkinnableTextBase::setSelectable(bool value)
{
    m_selectable = value;
    applyFieldProperties();
}

void SkinnableTextBase::setNeedsSoftKeyboard(bool value)
{
    m_needsSoftKeyboard = value;
    applyFieldProperties();
}

bool SkinnableTextBase::requestSoftKeyboard()
{
    if (!m_field || !m_field->stage())
        return false;
    return m_field->requestSoftKeyboard();
}

std::string SkinnableTextBase::shownPrompt() const
{
    if (!m_displayAsPassword)
        return m_prompt;
    std::string masked;
    for (char c : m_prompt)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)  // one mark per code point
            masked += '*';
    return masked;
}

void SkinnableTextBase::setTabFocusEnabled(bool value)
{
    m_tabFocusEnabled = value;
    setTabEnabled(value);
}

void SkinnableTextBase::setFocus()
{
    std::shared_ptr<display::InteractiveObject> target = m_field;
    if (!target)
        target = std::static_pointer_cast<display::InteractiveObject>(shared_from_this());
    FocusManager::requestFocus(*this, target);
}

void SkinnableTextBase::drawFocus(bool isFocused)
{
    if (isFocused)
        FocusManager::drawFrameAround(*this);
    else
        FocusManager::clearFrameOf(*this);
}

std::vector<SkinPartInfo> SkinnableTextBase::skinParts() const
{
    return {{"textDisplay", true}, {"promptDisplay", false}};
}

void SkinnableTextBase::partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    if (partName == "textDisplay") {
        m_field = std::dynamic_pointer_cast<text::TextField>(instance);
        if (!m_field)
            return;
        configureField(*m_field);
        m_field->setText(m_text);
        m_field->addEventListener(text::TextField::CHANGE, this, &SkinnableTextBase::onFieldChange);
        m_field->addEventListener(
            runtime::KeyboardEvent::KEY_DOWN, this, &SkinnableTextBase::onFieldKeyDown, false, BEFORE_FIELD);
        m_formatInvalid = true;
        applyFieldProperties();
        invalidateProperties();
    } else if (partName == "promptDisplay") {
        m_promptLabel = std::dynamic_pointer_cast<Label>(instance);
    }
    updatePrompt();
}

void SkinnableTextBase::partRemoved(
    const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    if (partName == "textDisplay" && m_field) {
        m_text = m_field->text();
        m_field->removeEventListener(text::TextField::CHANGE, this, &SkinnableTextBase::onFieldChange);
        m_field->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &SkinnableTextBase::onFieldKeyDown);
        m_field.reset();
    } else if (partName == "promptDisplay") {
        m_promptLabel.reset();
    }
}

void SkinnableTextBase::createChildren()
{
    if (getStyle(SKIN_CLASS).isUnset())
        setStyle(SKIN_CLASS, defaultSkin());
    SkinnableComponent::createChildren();
}

void SkinnableTextBase::commitProperties()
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

void SkinnableTextBase::styleChanged(const std::string& styleProp)
{
    SkinnableComponent::styleChanged(styleProp);
    m_formatInvalid = true;
    invalidateProperties();
    if (styleProp == PROMPT_COLOR_STYLE)
        updatePrompt();
}

void SkinnableTextBase::applyFieldProperties()
{
    if (!m_field)
        return;
    m_field->setMaxChars(m_maxChars);
    m_field->setRestrict(m_restrict);
    m_field->setDisplayAsPassword(m_displayAsPassword);
    const bool input = m_editable && enabled();
    m_field->setType(input ? text::TextFieldType::INPUT : text::TextFieldType::DYNAMIC);
    m_field->setSelectable(enabled() && (input || m_selectable));
    m_field->setNeedsSoftKeyboard(m_needsSoftKeyboard);
    m_field->setTabEnabled(false);  // the component is the tab stop
}

void SkinnableTextBase::updatePrompt()
{
    if (!m_promptLabel)
        return;
    m_promptLabel->setText(shownPrompt());
    if (const auto color = getStyle(PROMPT_COLOR_STYLE); color.isSet())
        m_promptLabel->setStyle("color", color);
    m_promptLabel->setVisible(!m_prompt.empty() && text().empty());
}

void SkinnableTextBase::userChangedText()
{
    if (m_field)
        m_text = m_field->text();
    updatePrompt();
    dispatchEvent(core::Event::make(CHANGE));
}

void SkinnableTextBase::onFieldChange(core::Event& event)
{
    // The field's own notice stops here; the component announces the edit.
    event.stopPropagation();
    userChangedText();
}

void SkinnableTextBase::onFieldKeyDown(core::Event& event)
{
    if (event.target() == m_field.get())
        fieldKeyDown(event);
}

void SkinnableTextBase::onFocusIn(core::Event& event)
{
    // Focus given to the component itself goes on to its field.
    if (event.target() == this && m_field && m_field->stage())
        stage()->setFocus(m_field);
}

}  // namespace platform::ui
