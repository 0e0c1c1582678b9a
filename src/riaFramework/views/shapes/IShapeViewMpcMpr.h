#pragma once

#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IShapeViewGeometry.h"
#include "riaFramework/views/shapes/IShapeViewMPC.h"

namespace riaFramework::views::shapes {

// The view of a multiple-choice quiz shape; a press on a display object inside it counts as a press on it.
class IShapeViewMpcMpr : public virtual IShapeViewGeometry,
                         public virtual IShapeViewMPC,
                         public virtual data::ITextToSpeechShape {
public:
    ~IShapeViewMpcMpr() override = default;

    using IShapeViewGeometry::shape;
};

}  // namespace riaFramework::views::shapes
