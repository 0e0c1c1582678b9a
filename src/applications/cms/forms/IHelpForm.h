#pragma once

#include "gui/forms/IForm.h"

namespace applications::cms::forms {

// A help page.
class IHelpForm : public virtual gui::forms::IForm {};

}  // namespace applications::cms::forms
