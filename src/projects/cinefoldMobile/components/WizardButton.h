#pragma once

#include "platform/ui/Button.h"
#include "projects/cinefoldMobile/components/IWizardButton.h"

#include <string>

namespace projects::cinefoldMobile::components {

// The large step button of the wizard screens: an optional header text above its label, at least
// WIZARD_BUTTON_WIDTH wide. Its skin re-reads the host's properties whenever the button is enabled or
// disabled.
class WizardButton : public platform::ui::Button, public IWizardButton {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.components::WizardButton", platform::ui::Button)
public:
    WizardButton();

    const std::string& header() const override { return m_header; }
    void setHeader(const std::string& value);
    void setEnabled(bool value) override;

private:
    void invalidateSkinProperties();

    std::string m_header;
};

}  // namespace projects::cinefoldMobile::components
