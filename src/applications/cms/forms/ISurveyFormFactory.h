#pragma once

#include "applications/cms/forms/ISurveyManager.h"

#include <memory>

namespace applications::cms::forms {

// A form factory that can also offer surveys.
class ISurveyFormFactory {
public:
    virtual ~ISurveyFormFactory() = default;

    virtual std::shared_ptr<ISurveyManager> surveyManager() = 0;
};

}  // namespace applications::cms::forms
