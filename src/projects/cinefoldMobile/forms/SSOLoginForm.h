#pragma once

#include "projects/cinefoldMobile/forms/LoginForm.h"

namespace platform::ui {
class Label;
}

namespace projects::cinefoldMobile::forms {

// The sign-in form with sign-in through Facebook or Google and the entry to a new account. Each of the
// three announces a "propertyChange" named "stageConnect" from the form with "facebook", "google" or
// "register"; the sign-in layer opens the matching page.
class SSOLoginForm : public LoginForm {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.forms::SSOLoginForm", LoginForm)
public:
    static inline const std::string OR_SIGN_IN_WITH = "Or sign in with:";

    SSOLoginForm();
    ~SSOLoginForm() override;

    void setCanRegister(bool value) override;

    const std::shared_ptr<platform::ui::UIComponent>& orSignInLabel() const { return m_orSignIn; }
    const std::shared_ptr<platform::ui::Button>& facebookButton() const { return m_facebook; }
    const std::shared_ptr<platform::ui::Button>& googleButton() const { return m_google; }
    const std::shared_ptr<platform::ui::UIComponent>& spacer() const { return m_spacer; }
    const std::shared_ptr<platform::ui::UIComponent>& registrationTitle() const { return m_registrationTitle; }
    const std::shared_ptr<platform::ui::Button>& registrationButton() const { return m_registration; }

protected:
    void createChildren() override;
    void arrangeParts() override;
    void applyPartSwitches() override;
    // The registration entry below the other parts.
    void addRegistration();

private:
    void connect(const std::string& kind);
    void onFacebook(platform::core::Event& event);
    void onGoogle(platform::core::Event& event);
    void onRegister(platform::core::Event& event);

    bool m_canRegister = true;
    std::shared_ptr<platform::ui::UIComponent> m_orSignIn;
    std::shared_ptr<platform::ui::Button> m_facebook;
    std::shared_ptr<platform::ui::Button> m_google;
    std::shared_ptr<platform::ui::UIComponent> m_spacer;
    std::shared_ptr<platform::ui::UIComponent> m_registrationTitle;
    std::shared_ptr<platform::ui::Button> m_registration;
};

}  // namespace projects::cinefoldMobile::forms
