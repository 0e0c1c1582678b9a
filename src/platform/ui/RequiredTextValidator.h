#pragma once

#include "platform/ui/Validator.h"

namespace platform::ui {

// A required text: missing when empty or made of blanks only.
class RequiredTextValidator : public Validator {
    PLATFORM_CLASS_NAME("platform.ui::RequiredTextValidator", Validator)
protected:
    bool isRealValue(const core::Variant& value) const override;
};

}  // namespace platform::ui
