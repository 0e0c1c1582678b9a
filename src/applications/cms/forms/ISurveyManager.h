#pragma once

#include <string>

namespace applications::cms::forms {

// Offers the user a survey by name.
class ISurveyManager {
public:
    virtual ~ISurveyManager() = default;

    // True when the survey was shown.
    virtual bool survey(const std::string& name) = 0;
};

}  // namespace applications::cms::forms
