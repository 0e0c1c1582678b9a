#include "gui/forms/ConfirmationForm.h"

#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Label.h"

namespace gui::forms {

ConfirmationForm::ConfirmationForm()
{
    setWidth(DEFAULT_WIDTH);
    setHeight(DEFAULT_HEIGHT);
    addEventListener(UIComponent::VALIDATED, this, &ConfirmationForm::onUpdateComplete);
}

void ConfirmationForm::setMessage(const std::string& value)
{
    m_message = value;
    if (m_label)
        m_label->setText(value);
}

void ConfirmationForm::createChildren()
{
    Form::createChildren();
    m_label = std::make_shared<platform::ui::Label>();
    m_label->setPercentWidth(100);
    m_label->setText(m_message);
    addElement(m_label);
}

void ConfirmationForm::onUpdateComplete(platform::core::Event&)
{
    const auto& button = okButton();
    if (!button)
        return;
    auto* stage = button->stage();
    if (!stage)
        return;
    if (stage->focus() != button)
        stage->setFocus(button);
    if (auto* manager = platform::ui::FocusManager::getFocusManager(button.get())) {
        const auto style = platform::ui::FocusManager::frameStyle(*button);
        const double t = style.thickness;
        manager->drawFocusFrame(button, {-t, -t, button->width() + 2 * t, button->height() + 2 * t}, style);
    }
}

}  // namespace gui::forms
