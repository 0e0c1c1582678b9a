/*
 * Fills one shared pointer per form on demand and hands out that same pointer afterwards, so all
 * callers share a form and whatever state it was left in.
 */
#include "projects/cinefoldMobile/factories/FormFactory.h"

#include "projects/cinefoldMobile/forms/ConfirmationForm.h"
#include "projects/cinefoldMobile/forms/NotificationForm.h"

namespace projects::cinefoldMobile::factories {

FormFactory::FormFactory(LoginFormMaker makeLoginForm, PopupManagerMaker makePopupManager)
    : m_makeLoginForm(std::move(makeLoginForm)), m_makePopupManager(std::move(makePopupManager))
{
}

FormFactory::~FormFactory() = default;

std::shared_ptr<gui::forms::IConfirmationForm> FormFactory::confirmationForm()
{
    if (!m_confirmationForm)
        m_confirmationForm = std::make_shared<forms::ConfirmationForm>();
    return m_confirmationForm;
}

std::shared_ptr<applications::cms::forms::INotificationForm> FormFactory::notificationForm()
{
    if (!m_notificationForm)
        m_notificationForm = std::make_shared<forms::NotificationForm>();
    return m_notificationForm;
}

std::shared_ptr<applications::cms::forms::ILoginForm> FormFactory::loginForm()
{
    // An empty maker is skipped, since calling an empty std::function throws. A maker that returns
    // null is asked again on the next call, because a null result is not remembered.
    // popupManager() works the same way.
    if (!m_loginForm && m_makeLoginForm)
        m_loginForm = m_makeLoginForm();
    return m_loginForm;
}

std::shared_ptr<gui::interfaces::IPopupManager> FormFactory::popupManager()
{
    if (!m_popupManager && m_makePopupManager)
        m_popupManager = m_makePopupManager();
    return m_popupManager;
}

}  // namespace projects::cinefoldMobile::factories
