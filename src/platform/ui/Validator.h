#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "platform/ui/ValidationResult.h"
#include "platform/ui/ValidationResultEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// Checks a value, by default the `property` of its `source` read through the value getter. A required
// value that is missing (undefined, null or "") is an error; otherwise doValidation() decides. Unless
// silent, the outcome goes out as "valid" or "invalid" on the validator and on the source.
class Validator : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.ui::Validator", core::EventDispatcher)
public:
    static inline const std::string REQUIRED_FIELD_ERROR = "This field is required.";
    static inline const std::string REQUIRED_FIELD_CODE = "requiredField";

    Validator() = default;

    void setSource(std::shared_ptr<core::IEventDispatcher> source) { m_source = source; }
    std::shared_ptr<core::IEventDispatcher> source() const { return m_source.lock(); }
    const std::string& property() const { return m_property; }
    void setProperty(std::string property) { m_property = std::move(property); }
    // Reads the source's property when validate() gets no value.
    void setValueGetter(std::function<core::Variant()> getter) { m_getter = std::move(getter); }

    bool required() const { return m_required; }
    void setRequired(bool value) { m_required = value; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool value) { m_enabled = value; }
    const std::string& requiredFieldError() const { return m_requiredFieldError; }
    void setRequiredFieldError(std::string text) { m_requiredFieldError = std::move(text); }

    // Validates `value` (the getter's value when undefined). A disabled validator answers "valid" and
    // dispatches nothing.
    std::shared_ptr<ValidationResultEvent> validate(const core::Variant& value = {}, bool silent = false);

protected:
    // The findings for a present value; the base finds nothing.
    virtual std::vector<ValidationResult> doValidation(const core::Variant& value);
    // Whether the value counts as given.
    virtual bool isRealValue(const core::Variant& value) const;

private:
    std::weak_ptr<core::IEventDispatcher> m_source;
    std::string m_property;
    std::function<core::Variant()> m_getter;
    bool m_required = true;
    bool m_enabled = true;
    std::string m_requiredFieldError = REQUIRED_FIELD_ERROR;
};

}  // namespace platform::ui
