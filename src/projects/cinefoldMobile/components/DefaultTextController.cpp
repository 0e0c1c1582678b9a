#include "projects/cinefoldMobile/components/DefaultTextController.h"

#include "platform/core/Text.h"
#include "platform/display/FocusEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/SkinnableTextBase.h"
#include "platform/ui/StyleValue.h"

namespace projects::cinefoldMobile::components {

using platform::display::FocusEvent;
using platform::ui::SkinnableTextBase;
using platform::ui::StyleValue;

DefaultTextController::DefaultTextController(std::shared_ptr<SkinnableTextBase> textInput, std::string defaultText)
    : m_textInput(std::move(textInput)), m_defaultText(std::move(defaultText))
{
    m_textInput->addEventListener(FocusEvent::FOCUS_IN, this, &DefaultTextController::onFocusIn);
    m_textInput->addEventListener(FocusEvent::FOCUS_OUT, this, &DefaultTextController::onFocusOut);
    m_textInput->addEventListener(SkinnableTextBase::CHANGE, this, &DefaultTextController::onChange);
    m_textInput->setPrompt(m_defaultText);
    showDefaultText();
}

DefaultTextController::~DefaultTextController()
{
    m_textInput->removeEventListener(FocusEvent::FOCUS_IN, this, &DefaultTextController::onFocusIn);
    m_textInput->removeEventListener(FocusEvent::FOCUS_OUT, this, &DefaultTextController::onFocusOut);
    m_textInput->removeEventListener(SkinnableTextBase::CHANGE, this, &DefaultTextController::onChange);
}

void DefaultTextController::reset()
{
    showDefaultText();
}

void DefaultTextController::showDefaultText()
{
    m_defaultTextUsed = true;
    m_textInput->setStyle("color", StyleValue::color(m_defaultTextColor));
    m_textInput->setStyle(SkinnableTextBase::PROMPT_COLOR_STYLE, StyleValue::color(m_defaultTextColor));
    m_textInput->setText("");
    m_textInput->dispatchEvent(SkinnableTextBase::CHANGE);
}

void DefaultTextController::clearDefaultText()
{
    m_defaultTextUsed = false;
    m_textInput->setStyle("color", StyleValue::color(m_textColor));
    m_textInput->setText("");
    m_textInput->dispatchEvent(SkinnableTextBase::CHANGE);
}

// Focus that the component passes on to its own field moves within the field's owner: only the field's
// own notices count.
bool DefaultTextController::fromField(const platform::core::Event& event) const
{
    const platform::core::IEventDispatcher* field = m_textInput->textDisplay().get();
    const platform::core::IEventDispatcher* input = m_textInput.get();
    return event.target() == (field ? field : input);
}

void DefaultTextController::onFocusIn(platform::core::Event& event)
{
    if (!fromField(event))
        return;
    if (m_defaultTextUsed || m_resetOnFocus)
        clearDefaultText();
}

void DefaultTextController::onChange(platform::core::Event&)
{
    if (!m_textInput->text().empty())
        m_defaultTextUsed = false;
}

void DefaultTextController::onFocusOut(platform::core::Event& event)
{
    if (!fromField(event))
        return;
    if (platform::core::trim(m_textInput->text()).empty())
        showDefaultText();
}

}  // namespace projects::cinefoldMobile::components
