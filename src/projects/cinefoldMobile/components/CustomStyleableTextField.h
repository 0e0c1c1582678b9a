#pragma once

#include "platform/ui/StyleableTextField.h"

namespace projects::cinefoldMobile::components {

// A styleable text field that asks for the full width of its row (percent width 100 until set), so
// that layouts stretch it across the form or skin that holds it.
class CustomStyleableTextField : public platform::ui::StyleableTextField {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.components::CustomStyleableTextField", platform::ui::StyleableTextField)
public:
    CustomStyleableTextField() { setPercentWidth(100); }
};

using CustomStyleableTextFieldPtr = std::shared_ptr<CustomStyleableTextField>;

}  // namespace projects::cinefoldMobile::components
