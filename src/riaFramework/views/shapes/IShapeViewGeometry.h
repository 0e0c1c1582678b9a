#pragma once

#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::views::shapes {

// The view of a shape drawn from its geometry.
class IShapeViewGeometry : public virtual IShapeView {
public:
    ~IShapeViewGeometry() override = default;
};

}  // namespace riaFramework::views::shapes
