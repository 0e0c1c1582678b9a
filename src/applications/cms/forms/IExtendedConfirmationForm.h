#pragma once

#include "gui/forms/IConfirmationForm.h"

namespace applications::cms::forms {

// A question with three answers: `no` beside OK and Cancel.
class IExtendedConfirmationForm : public virtual gui::forms::IConfirmationForm {
public:
    virtual const gui::forms::FormCallback& no() const = 0;
    virtual void setNo(gui::forms::FormCallback callback) = 0;
};

}  // namespace applications::cms::forms
