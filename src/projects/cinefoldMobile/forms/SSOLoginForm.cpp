/*
 * Adds two provider buttons and a registration entry to the base login form and turns their clicks
 * into one kind of event. createChildren() makes the parts, arrangeParts() places them after the
 * base form's own, and applyPartSwitches() shows or hides the registration entry. Click handlers
 * hold no sign-in logic: they pass a fixed word to connect(), which dispatches it from the form.
 */
#include "projects/cinefoldMobile/forms/SSOLoginForm.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Spacer.h"
#include "projects/cinefoldMobile/components/CustomStyleableTextField.h"

namespace projects::cinefoldMobile::forms {

using foundation::kernel::captions::CaptionManager;
using platform::core::Variant;

SSOLoginForm::SSOLoginForm() = default;
SSOLoginForm::~SSOLoginForm() = default;

void SSOLoginForm::createChildren()
{
    // The parts are made before the base call at the end, so an arrangeParts() or
    // applyPartSwitches() that it triggers finds them already set.
    m_orSignIn = createLabel(OR_SIGN_IN_WITH);
    m_facebook = std::make_shared<platform::ui::Button>();
    m_facebook->setStyleName("ssoFacebook");
    m_facebook->addEventListener(platform::ui::Button::CLICK, this, &SSOLoginForm::onFacebook);
    m_google = std::make_shared<platform::ui::Button>();
    m_google->setStyleName("ssoGoogle");
    m_google->addEventListener(platform::ui::Button::CLICK, this, &SSOLoginForm::onGoogle);
    m_spacer = std::make_shared<platform::ui::Spacer>();
    m_spacer->setPercentHeight(100);
    m_registrationTitle = createLabel(CaptionManager::getCaption("Login_RegistrationTitle"));
    m_registration = std::make_shared<platform::ui::Button>();
    m_registration->setLabel(CaptionManager::getCaption("Login_NewAccount"));
    m_registration->addEventListener(platform::ui::Button::CLICK, this, &SSOLoginForm::onRegister);
    LoginForm::createChildren();
}

void SSOLoginForm::arrangeParts()
{
    LoginForm::arrangeParts();
    addElement(m_orSignIn);
    auto row = std::make_shared<platform::ui::Group>();
    row->setLayout(std::make_shared<platform::ui::HorizontalLayout>());
    row->addElement(m_facebook);
    row->addElement(m_google);
    addElement(row);
    addRegistration();
}

void SSOLoginForm::addRegistration()
{
    addElement(m_spacer);
    addElement(m_registrationTitle);
    addElement(m_registration);
}

void SSOLoginForm::setCanRegister(bool value)
{
    // Stored even when the parts do not exist yet, so a later applyPartSwitches() can still apply
    // it.
    m_canRegister = value;
    applyPartSwitches();
}

void SSOLoginForm::applyPartSwitches()
{
    LoginForm::applyPartSwitches();
    // Both list entries need one pointer type, hence the cast of the button. The spacer is not in
    // the list and keeps its place when registration is off.
    for (const auto& part : {m_registrationTitle, std::static_pointer_cast<platform::ui::UIComponent>(m_registration)}) {
        if (!part)
            continue;
        part->setVisible(m_canRegister);
        // Hiding alone would leave an empty gap, so the part also leaves the layout.
        part->setIncludeInLayout(m_canRegister);
        // A disabled form keeps the entry disabled even when registration is allowed.
        part->setEnabled(enabled() && m_canRegister);
    }
}

void SSOLoginForm::connect(const std::string& kind)
{
    // No property changes here: the old value is empty and the new value carries the word that
    // tells listeners which way was chosen.
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, STAGE_CONNECT, Variant(), Variant(kind)));
}

void SSOLoginForm::onFacebook(platform::core::Event&)
{
    connect("facebook");
}

void SSOLoginForm::onGoogle(platform::core::Event&)
{
    connect("google");
}

void SSOLoginForm::onRegister(platform::core::Event&)
{
    connect("register");
}

}  // namespace projects::cinefoldMobile::forms
