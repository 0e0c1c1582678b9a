#pragma once

#include "gui/forms/Form.h"
#include "projects/cinefoldMobile/components/CustomStyleableTextField.h"

#include <memory>
#include <string>

namespace projects::cinefoldMobile::forms {

// The base of the application's popup forms: Cancel takes the form off the screen through the popup
// manager of the root's form factory, and labels share the form's text styles.
class MobileForm : public gui::forms::Form {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.forms::MobileForm", gui::forms::Form)
public:
    MobileForm();

    // A multi-line, word-wrapping label in the form's text styles and fonts, neither selectable nor
    // editable, sized from its left edge, its styles applied; returned, not added.
    components::CustomStyleableTextFieldPtr createLabel(const std::string& text = {}) const;

    // Takes the form off the screen through the root's popup manager.
    void defaultCancel(const platform::core::Variant& value = {});
};

}  // namespace projects::cinefoldMobile::forms
