#pragma once

#include <memory>

namespace riaFramework::controllers {

class IInteractionEditorController;

// The editing controller of the branching editor.
class IWanderlynxEditorController {
public:
    virtual ~IWanderlynxEditorController() = default;

    // None when it has none.
    virtual std::shared_ptr<IInteractionEditorController> interactionController() const = 0;
};

}  // namespace riaFramework::controllers
