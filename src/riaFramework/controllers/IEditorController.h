#pragma once

#include "riaFramework/controllers/IController.h"

#include <memory>

namespace riaFramework::managers {
class ISelectionManager;
}

namespace riaFramework::controllers {

// A controller of a slide canvas as the slide and its players meet it. An editing controller has a selection;
// the others answer none.
class IEditorController : public virtual IController {
public:
    ~IEditorController() override = default;

    virtual std::shared_ptr<managers::ISelectionManager> selectionManager() const = 0;
};

}  // namespace riaFramework::controllers
