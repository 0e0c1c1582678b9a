#pragma once

#include "gui/forms/IForm.h"

#include <string>

namespace applications::cms::forms {

// Asks for a name.
class INameAndDescriptionForm : public virtual gui::forms::IForm {
public:
    virtual const std::string& nameValue() const = 0;
    virtual void setNameValue(const std::string& value) = 0;
};

}  // namespace applications::cms::forms
