#pragma once

#include "riaFramework/views/shapes/IBitmapReplaceable.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::views::shapes {

// The view of a picture shape.
class IShapeViewImage : public virtual IShapeView, public virtual IBitmapReplaceable {
public:
    ~IShapeViewImage() override = default;
};

}  // namespace riaFramework::views::shapes
