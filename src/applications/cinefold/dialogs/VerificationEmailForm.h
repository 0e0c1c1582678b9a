#pragma once

#include "applications/cinefold/dialogs/EmailVerification.h"
#include "gui/forms/Form.h"

#include <memory>

namespace applications::cinefold::dialogs {

// A popup form that holds one EmailVerification panel for a user. It has no OK button: it can only be
// cancelled, and the panel's line starts the verification.
class VerificationEmailForm : public gui::forms::Form {
    PLATFORM_CLASS_NAME("applications.cinefold.dialogs::VerificationEmailForm", gui::forms::Form)
public:
    static constexpr double DEFAULT_WIDTH = 400;

    VerificationEmailForm();

    // Passed on to the panel, now and at every change.
    void setUser(std::shared_ptr<services::rpc::models::User> user);
    // The form's whole content (the name keeps the system's spelling).
    const std::shared_ptr<EmailVerification>& emailVerifiaction() const { return m_emailVerifiaction; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<EmailVerification> m_emailVerifiaction = std::make_shared<EmailVerification>();
};

}  // namespace applications::cinefold::dialogs
