/*
 * Combines a shape view with the playable contract and requires a getter for the controller, whose
 * type is only forward declared, so callers that use it must include its header.
 */
#pragma once

#include "riaFramework/data/IPlayableShape.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <memory>

namespace riaFramework::controllers {
class IShapeViewVideoController;
}

namespace riaFramework::views::shapes {

// The view of a video shape.
class IShapeViewVideo : public virtual IShapeView, public virtual data::IPlayableShape {
public:
    ~IShapeViewVideo() override = default;

    virtual std::shared_ptr<controllers::IShapeViewVideoController> controller() const = 0;
};

}  // namespace riaFramework::views::shapes
