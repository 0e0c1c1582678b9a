#pragma once

#include "gui/forms/IForm.h"

#include <string>

namespace applications::cms::forms {

// Asks for the name of a folder.
class IFolderForm : public virtual gui::forms::IForm {
public:
    virtual const std::string& folderName() const = 0;
    virtual void setFolderName(const std::string& value) = 0;
};

}  // namespace applications::cms::forms
