#pragma once

#include <string>

namespace projects::cinefoldMobile::components {

// A wizard step button as its skin reads it: an optional header text above the label.
class IWizardButton {
public:
    virtual ~IWizardButton() = default;
    virtual const std::string& header() const = 0;
};

}  // namespace projects::cinefoldMobile::components
