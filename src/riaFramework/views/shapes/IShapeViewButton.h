#pragma once

#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::views::shapes {

// The view of a button shape.
class IShapeViewButton : public virtual IShapeView {
public:
    ~IShapeViewButton() override = default;
};

}  // namespace riaFramework::views::shapes
