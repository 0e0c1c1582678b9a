#pragma once

#include "gui/forms/IForm.h"

#include <string>

namespace gui::forms {

// A form that shows a short message with OK and Cancel.
class IConfirmationForm : public virtual IForm {
public:
    virtual void setMessage(const std::string& value) = 0;
};

}  // namespace gui::forms
