#pragma once

#include "riaFramework/controllers/ITextViewController.h"

#include <memory>

namespace platform::text::flow {
class SelectionManager;
}

namespace riaFramework::controllers {

// The text controller of a flow-text box view.
class IShapeViewTLFController : public virtual ITextViewController {
public:
    ~IShapeViewTLFController() override = default;

    // The selection manager of the editor's flow (an edit manager while the text can be edited); none
    // while the editor has no flow.
    virtual std::shared_ptr<platform::text::flow::SelectionManager> interactionManager() = 0;
};

}  // namespace riaFramework::controllers
