#pragma once

#include <memory>
#include <string>

namespace platform::display {
class PointerEvent;
}

namespace riaFramework::controllers {

class IInteractionEditorController;
class IPlayerController;

// The editing controller of the branching editor, as a slide's controller may implement it besides Controller.
// Only interactionController has callers here; the others do nothing unless an implementation says otherwise.
class IWanderlynxEditorController {
public:
    virtual ~IWanderlynxEditorController() = default;

    // None when it has none.
    virtual std::shared_ptr<IInteractionEditorController> interactionController() const = 0;
    virtual void setInteractionController(std::shared_ptr<IInteractionEditorController>) {}
    virtual void changeGameMode(const std::string&, bool = false) {}
    virtual void doCanvasMouseDown(platform::display::PointerEvent&) {}
    virtual std::shared_ptr<IPlayerController> playerController() const { return nullptr; }
};

}  // namespace riaFramework::controllers
