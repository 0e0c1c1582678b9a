#pragma once

#include "platform/ui/Validator.h"

#include <functional>
#include <memory>
#include <string>

namespace utils::validators {

// Validates a password together with its confirmation: the password takes the toolkit's own checks, and
// a confirmation that differs from it (loosely compared) adds the error "Mismatch". The confirmation is
// read only when its source and property are both set; otherwise it is absent and differs from every
// password text.
class PasswordValidator : public platform::ui::Validator {
    PLATFORM_CLASS_NAME("utils.validators::PasswordValidator", platform::ui::Validator)
public:
    static inline const std::string MISMATCH = "Mismatch";

    PasswordValidator() = default;

    const std::string& confirmationError() const { return m_confirmationError; }
    void setConfirmationError(std::string text) { m_confirmationError = std::move(text); }
    const std::string& confirmationProperty() const { return m_confirmationProperty; }
    void setConfirmationProperty(std::string name) { m_confirmationProperty = std::move(name); }
    std::shared_ptr<platform::core::IEventDispatcher> confirmationSource() const { return m_confirmationSource.lock(); }
    void setConfirmationSource(const std::shared_ptr<platform::core::IEventDispatcher>& source)
    {
        m_confirmationSource = source;
    }
    // Reads the confirmation's property from its source.
    void setConfirmationGetter(std::function<platform::core::Variant()> getter) { m_confirmationGetter = std::move(getter); }

    // The confirmation as validation reads it; undefined when it cannot be read.
    platform::core::Variant confirmation() const;

protected:
    // Every value reaches doValidation, which runs the required check itself, so that a missing password
    // can be reported together with a mismatch.
    bool isRealValue(const platform::core::Variant&) const override { return true; }
    std::vector<platform::ui::ValidationResult> doValidation(const platform::core::Variant& value) override;

private:
    std::string m_confirmationError;
    std::string m_confirmationProperty;
    std::weak_ptr<platform::core::IEventDispatcher> m_confirmationSource;
    std::function<platform::core::Variant()> m_confirmationGetter;
};

}  // namespace utils::validators
