#include "platform/ui/RequiredTextValidator.h"

#include <algorithm>

namespace platform::ui {

bool RequiredTextValidator::isRealValue(const core::Variant& value) const
{
    if (value.isNullOrUndefined())
        return false;
    const std::string text = value.toString();
    return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
}

}  // namespace platform::ui
