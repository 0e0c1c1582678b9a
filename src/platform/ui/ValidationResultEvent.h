#pragma once

#include "platform/core/Event.h"
#include "platform/ui/ValidationResult.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// The outcome of a validation: "valid" with no errors, "invalid" with the error results.
class ValidationResultEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.ui::ValidationResultEvent", core::Event)
public:
    static inline const std::string VALID = "valid";
    static inline const std::string INVALID = "invalid";

    ValidationResultEvent(std::string type, std::string field = {}, std::vector<ValidationResult> results = {});

    const std::string& field() const { return m_field; }
    const std::vector<ValidationResult>& results() const { return m_results; }
    // The error messages joined by line breaks.
    std::string message() const;

    std::shared_ptr<core::Event> clone() const override;

private:
    std::string m_field;
    std::vector<ValidationResult> m_results;
};

}  // namespace platform::ui
