/*
 * Shows one verification panel as the whole content of a form with a fixed default width. The
 * panel exists from construction on, so a user can be set before the form creates its children.
 */
#include "applications/cinefold/dialogs/VerificationEmailForm.h"

#include "platform/ui/Button.h"

namespace applications::cinefold::dialogs {

VerificationEmailForm::VerificationEmailForm()
{
    setWidth(DEFAULT_WIDTH);
    m_emailVerifiaction->setPercentWidth(100);
}

void VerificationEmailForm::setUser(std::shared_ptr<services::rpc::models::User> user)
{
    m_emailVerifiaction->setUser(std::move(user));
}

void VerificationEmailForm::createChildren()
{
    Form::createChildren();
    if (const auto& ok = okButton()) {
        ok->setEnabled(false);
        ok->setVisible(false);
        // Hiding alone would still leave the button's space reserved in the layout.
        ok->setIncludeInLayout(false);
    }
    addElement(m_emailVerifiaction);
}

}  // namespace applications::cinefold::dialogs
