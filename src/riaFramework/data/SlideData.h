#pragma once

#include <memory>

namespace riaFramework::views {
class ArtCanvas;
}
namespace riaFramework::controllers {
class IEditorController;
}

namespace riaFramework::data {

// One slide of the drawing canvas: its canvas and the controller that edits it.
class SlideData {
public:
    virtual ~SlideData() = default;

    virtual std::shared_ptr<views::ArtCanvas> view() const = 0;
    virtual std::shared_ptr<controllers::IEditorController> controller() const = 0;
    // Clears the selection, marks the canvas playing and detaches the controller from the canvas.
    virtual void switchToPlayerMode() = 0;
    // Attaches the controller again and marks the canvas not playing.
    virtual void switchFromPlayerMode() = 0;
};

using SlideDataPtr = std::shared_ptr<SlideData>;

}  // namespace riaFramework::data
