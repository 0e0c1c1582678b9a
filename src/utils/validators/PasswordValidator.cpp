#include "utils/validators/PasswordValidator.h"

namespace utils::validators {

using platform::core::Variant;
using platform::ui::ValidationResult;

Variant PasswordValidator::confirmation() const
{
    if (m_confirmationProperty.empty() || m_confirmationSource.expired() || !m_confirmationGetter)
        return {};
    return m_confirmationGetter();
}

std::vector<ValidationResult> PasswordValidator::doValidation(const Variant& value)
{
    std::vector<ValidationResult> results;
    if (!Validator::isRealValue(value)) {
        if (required())
            results.push_back({true, {}, REQUIRED_FIELD_CODE, requiredFieldError()});
    } else {
        results = Validator::doValidation(value);
    }
    if (!Variant::looseEquals(value, confirmation()))
        results.push_back({true, {}, MISMATCH, m_confirmationError});
    return results;
}

}  // namespace utils::validators
