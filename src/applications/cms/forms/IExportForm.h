#pragma once

#include "applications/cms/models/connections/Connection.h"

#include "gui/forms/IForm.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace applications::cms::forms {

// Shows one export job before it is sent; the job is the form's value.
class IExportForm : public virtual gui::forms::IForm {
public:
    // Hands the form the targets (a list) of one kind.
    virtual void targets(const std::string& kind, const platform::core::Variant& list) = 0;
    // Hands the form the user's connection to the named service.
    virtual void registerConnection(
        const std::string& service, const std::shared_ptr<models::connections::Connection>& connection) = 0;
};

}  // namespace applications::cms::forms
