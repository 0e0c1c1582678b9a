#include "gui/forms/ErrorForm.h"

#include "platform/text/TextField.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/TextInput.h"

namespace gui::forms {

using platform::core::Variant;

ErrorForm::ErrorForm()
{
    setWidth(DEFAULT_WIDTH);
    setHeight(DEFAULT_HEIGHT);
    setOk([this](const Variant& value) { close(value); });
    setCancel([this](const Variant& value) { close(value); });
}

void ErrorForm::setMessage(const std::string& value)
{
    m_message = value;
    if (m_output)
        m_output->setText(value);
}

void ErrorForm::createChildren()
{
    Form::createChildren();
    m_output = std::make_shared<platform::ui::TextInput>();
    m_output->setEditable(false);
    m_output->setPercentWidth(100);
    m_output->setPercentHeight(100);
    addElement(m_output);
    m_output->initialize();
    if (const auto& field = m_output->textDisplay()) {
        field->setMultiline(true);
        field->setWordWrap(true);
    }
    m_output->setText(m_message);
}

void ErrorForm::close(const Variant&)
{
    auto self = shared_from_this();
    auto& popUps = platform::ui::PopUpManager::instance();
    if (popUps.isPopUp(this))
        popUps.removePopUp(self);
    else if (parent())
        parent()->removeChild(this);
    dispatchEvent(platform::core::Event::make(CLOSE));
}

}  // namespace gui::forms
