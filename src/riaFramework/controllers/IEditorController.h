#pragma once

#include <memory>

namespace riaFramework::managers {
class ISelectionManager;
}
namespace riaFramework::views {
class ArtCanvas;
}

namespace riaFramework::controllers {

// A controller of a slide canvas as the slide and its players meet it. An editing controller has a selection;
// the others answer none.
class IEditorController {
public:
    virtual ~IEditorController() = default;

    virtual std::shared_ptr<managers::ISelectionManager> selectionManager() const = 0;
    virtual std::shared_ptr<views::ArtCanvas> canvas() const = 0;
    // None detaches it from its canvas.
    virtual void setCanvas(std::shared_ptr<views::ArtCanvas> value) = 0;
};

}  // namespace riaFramework::controllers
