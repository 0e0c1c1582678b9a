#pragma once

#include "riaFramework/views/shapes/IBitmapReplaceable.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::views::shapes {

// The view of a clip-art character.
class IShapeViewCharacter : public virtual IShapeView, public virtual IBitmapReplaceable {
public:
    ~IShapeViewCharacter() override = default;
};

}  // namespace riaFramework::views::shapes
