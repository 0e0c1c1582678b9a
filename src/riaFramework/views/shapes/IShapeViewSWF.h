#pragma once

#include "riaFramework/data/IPlayableShape.h"
#include "riaFramework/views/shapes/IShapeViewImage.h"

namespace riaFramework::views::shapes {

// The view of a movie picture; the slide manager leaves it playing when it stops a slide's playable views.
class IShapeViewSWF : public virtual IShapeViewImage, public virtual data::IPlayableShape {
public:
    ~IShapeViewSWF() override = default;
};

}  // namespace riaFramework::views::shapes
