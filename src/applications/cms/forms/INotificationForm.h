#pragma once

#include "gui/forms/IConfirmationForm.h"

namespace applications::cms::forms {

// A notice shown with its title, message and callbacks.
class INotificationForm : public virtual gui::forms::IConfirmationForm {};

}  // namespace applications::cms::forms
