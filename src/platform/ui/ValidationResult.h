#pragma once

#include <string>

namespace platform::ui {

// One finding of a validator; `subField` names the part of a composite value it concerns.
struct ValidationResult {
    bool isError = false;
    std::string subField;
    std::string errorCode;
    std::string errorMessage;
};

}  // namespace platform::ui
