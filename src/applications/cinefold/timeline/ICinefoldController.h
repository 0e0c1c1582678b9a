#pragma once

#include "riaFramework/controllers/EditorController.h"

#include <string>

namespace riaFramework::data {
class ShapeBasic;
}

namespace applications::cinefold::timeline {

// The editing controller of the movie slide. A click without dragging on a single selected video shape raises
// "videoClicked", a BasicEvent whose detail is the shape.
class ICinefoldController : public riaFramework::controllers::EditorController {
    PLATFORM_CLASS_NAME("applications.cinefold.timeline::ICinefoldController", riaFramework::controllers::EditorController)
public:
    static inline const std::string VIDEO_CLICKED = "videoClicked";

    ~ICinefoldController() override = default;

    // Places the shape on the middle of the canvas as a drop there would (scaled into the canvas when larger).
    virtual void centerShape(riaFramework::data::ShapeBasic& shape) = 0;
    // Whether a medium of that name may be dropped on the canvas now.
    virtual bool isDraggingAllowed(const std::string& logicalName) const = 0;

protected:
    using EditorController::EditorController;
};

}  // namespace applications::cinefold::timeline
