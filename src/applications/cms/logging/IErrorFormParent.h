#pragma once

#include "applications/cms/logging/IErrorForm.h"

#include <functional>
#include <memory>
#include <optional>

namespace applications::cms::logging {

// The display parent over which the log target places its error forms.
class IErrorFormParent {
public:
    virtual ~IErrorFormParent() = default;
    // A new error form; without a size it takes the form's own.
    virtual std::shared_ptr<IErrorForm> createErrorForm(std::optional<double> width = std::nullopt,
        std::optional<double> height = std::nullopt) = 0;
    // Places the form as a modal popup over this parent, centred; `removed` runs once when the form
    // leaves the display.
    virtual void addCenteredModalPopup(const std::shared_ptr<IErrorForm>& form, std::function<void()> removed) = 0;
};

}  // namespace applications::cms::logging
