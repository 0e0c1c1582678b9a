#pragma once

#include "applications/cms/models/CMSFile.h"

#include "gui/forms/IForm.h"

#include <memory>

namespace services::rpc {
class RPCConnection;
}

namespace applications::cms::forms {

// Publishes a file to the internet.
class IShareToInternetForm : public virtual gui::forms::IForm {
public:
    // Prepares the form for that file.
    virtual void initializeParameters(const std::shared_ptr<models::CMSFile>& file,
        const std::shared_ptr<services::rpc::RPCConnection>& connection) = 0;
};

}  // namespace applications::cms::forms
