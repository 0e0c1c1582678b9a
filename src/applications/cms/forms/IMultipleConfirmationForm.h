#pragma once

#include "gui/forms/IConfirmationForm.h"

#include "platform/core/Variant.h"

namespace applications::cms::forms {

// A confirmation about several items.
class IMultipleConfirmationForm : public virtual gui::forms::IConfirmationForm {
public:
    // A list of the items the confirmation is about.
    virtual void setConfirmationItems(const platform::core::Variant& items) = 0;
};

}  // namespace applications::cms::forms
