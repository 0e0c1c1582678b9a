#pragma once

#include "applications/cms/session/LoginToken.h"

#include "gui/forms/IForm.h"

#include <string>

namespace applications::cms::forms {

// The sign-in form: user name, password and "remember" from and into its token. Its value is the
// token. The single-sign-on buttons announce "propertyChange" named "stageConnect" on the form's
// component, with "facebook", "google", "yahoo" or "register" as new value.
class ILoginForm : public virtual gui::forms::IForm {
public:
    static inline const std::string STAGE_CONNECT = "stageConnect";

    virtual session::LoginTokenPtr token() const = 0;
    virtual void setToken(session::LoginTokenPtr value) = 0;
    // The user-name field is editable.
    virtual void setAllowUsername(bool value) = 0;
    // Registration of a new account is offered.
    virtual void setCanRegister(bool value) = 0;
};

}  // namespace applications::cms::forms
