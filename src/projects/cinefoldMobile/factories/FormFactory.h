#pragma once

#include "applications/cms/forms/ICMSFormFactory.h"

#include "platform/core/ClassName.h"

#include <functional>
#include <memory>

namespace projects::cinefoldMobile::forms {
class ConfirmationForm;
class NotificationForm;
}

namespace projects::cinefoldMobile::factories {

// The application's popup forms and popup manager: the confirmation, notification and login forms and
// the popup manager, each made at its first request and the same object from then on. Every other form
// of the workspace is none. The login form and the popup manager belong to the shell above: it hands
// down their makers (an empty maker gives none).
class FormFactory : public applications::cms::forms::ICMSFormFactory {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.factories::FormFactory")
public:
    using LoginFormMaker = std::function<std::shared_ptr<applications::cms::forms::ILoginForm>()>;
    using PopupManagerMaker = std::function<std::shared_ptr<gui::interfaces::IPopupManager>()>;

    FormFactory(LoginFormMaker makeLoginForm, PopupManagerMaker makePopupManager);
    ~FormFactory() override;

    std::shared_ptr<gui::forms::IConfirmationForm> confirmationForm() override;
    std::shared_ptr<applications::cms::forms::INotificationForm> notificationForm() override;
    std::shared_ptr<applications::cms::forms::ILoginForm> loginForm() override;
    std::shared_ptr<gui::interfaces::IPopupManager> popupManager() override;

private:
    LoginFormMaker m_makeLoginForm;
    PopupManagerMaker m_makePopupManager;
    std::shared_ptr<forms::ConfirmationForm> m_confirmationForm;
    std::shared_ptr<forms::NotificationForm> m_notificationForm;
    std::shared_ptr<applications::cms::forms::ILoginForm> m_loginForm;
    std::shared_ptr<gui::interfaces::IPopupManager> m_popupManager;
};

}  // namespace projects::cinefoldMobile::factories
