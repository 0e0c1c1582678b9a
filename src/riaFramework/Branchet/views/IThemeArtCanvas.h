#pragma once

#include "riaFramework/Branchet/views/IBranchetArtCanvas.h"

namespace riaFramework::Branchet::views {

// The canvas of a theme slide.
class IThemeArtCanvas : public virtual IBranchetArtCanvas {
public:
    virtual void updateCurrentThemeShapes() = 0;
    virtual void removeAllViews() = 0;
    virtual ShapeViews themeViews() const = 0;
};

}  // namespace riaFramework::Branchet::views
