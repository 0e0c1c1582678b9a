#include "platform/ui/Validator.h"

namespace platform::ui {

std::shared_ptr<ValidationResultEvent> Validator::validate(const core::Variant& given, bool silent)
{
    if (!m_enabled)
        return std::make_shared<ValidationResultEvent>(ValidationResultEvent::VALID, m_property);
    const core::Variant value = given.isUndefined() && m_getter ? m_getter() : given;
    std::vector<ValidationResult> results;
    if (!isRealValue(value)) {
        if (m_required)
            results.push_back({true, {}, REQUIRED_FIELD_CODE, m_requiredFieldError});
    } else {
        results = doValidation(value);
    }
    std::vector<ValidationResult> errors;
    for (auto& r : results)
        if (r.isError)
            errors.push_back(std::move(r));
    const std::string& type = errors.empty() ? ValidationResultEvent::VALID : ValidationResultEvent::INVALID;
    auto outcome = std::make_shared<ValidationResultEvent>(type, m_property, errors);
    if (!silent) {
        dispatchEvent(outcome->clone());
        if (auto source = m_source.lock())
            source->dispatchEvent(outcome->clone());
    }
    return outcome;
}

std::vector<ValidationResult> Validator::doValidation(const core::Variant&)
{
    return {};
}

bool Validator::isRealValue(const core::Variant& value) const
{
    if (value.isUndefined() || value.isNull())
        return false;
    return !(value.isString() && value.toString().empty());
}

}  // namespace platform::ui
