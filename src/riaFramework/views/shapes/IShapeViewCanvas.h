#pragma once

#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::views::shapes {

// The view that shows an embedded slide; its shape is an embedded-slide shape.
class IShapeViewCanvas : public virtual IShapeView {
public:
    ~IShapeViewCanvas() override = default;
};

}  // namespace riaFramework::views::shapes
