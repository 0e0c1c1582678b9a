#pragma once

#include "applications/cms/ICMSContext.h"

#include "gui/forms/IForm.h"

namespace applications::cms::forms {

// Adds or edits a user account of a workspace.
class IAddOrEditUserForm : public virtual gui::forms::IForm {
public:
    virtual ICMSContextPtr context() const = 0;
    virtual void setContext(ICMSContextPtr value) = 0;
};

}  // namespace applications::cms::forms
