#pragma once

#include "applications/cms/forms/IExportForm.h"

#include <memory>

namespace applications::cms::forms {

// A form factory seen as the source of the export form.
class IExportFormProvider {
public:
    virtual ~IExportFormProvider() = default;

    virtual std::shared_ptr<IExportForm> exportForm() = 0;
};

}  // namespace applications::cms::forms
