#include "projects/cinefoldMobile/components/WizardButton.h"

#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

namespace projects::cinefoldMobile::components {

WizardButton::WizardButton()
{
    setMinWidth(utils::LumacutCameraSettings::WIZARD_BUTTON_WIDTH);
}

void WizardButton::setHeader(const std::string& value)
{
    if (value == m_header)
        return;
    m_header = value;
    invalidateSkinProperties();
    invalidateSize();
}

void WizardButton::setEnabled(bool value)
{
    Button::setEnabled(value);
    invalidateSkinProperties();
}

void WizardButton::invalidateSkinProperties()
{
    if (const auto& current = skin()) {
        current->invalidateProperties();
        current->invalidateSize();
        current->invalidateDisplayList();
    }
}

}  // namespace projects::cinefoldMobile::components
