#pragma once

#include "applications/cms/ICMSContext.h"
#include "applications/cms/controllers/CMSPopupController.h"
#include "foundation/applications/cms/commands/ICommand.h"

#include <memory>
#include <vector>

namespace projects::cinefoldMobile::controllers {

// A popup controller that registers its named commands in the context it is given.
class AbstractCommandablePopupController : public applications::cms::controllers::CMSPopupController {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.controllers::AbstractCommandablePopupController",
        applications::cms::controllers::CMSPopupController)
public:
    using CommandPtr = std::shared_ptr<foundation::applications::cms::commands::ICommand>;

    // The object's commands, each made anew; none here.
    virtual std::vector<CommandPtr> commands() { return {}; }

    const applications::cms::ICMSContextPtr& context() const { return m_context; }
    // Stores the context and registers every command there; a later set registers them again.
    void setContext(applications::cms::ICMSContextPtr value);

private:
    applications::cms::ICMSContextPtr m_context;
};

}  // namespace projects::cinefoldMobile::controllers
