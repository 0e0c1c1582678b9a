#pragma once

#include "platform/display/geom/Rectangle.h"
#include "riaFramework/views/shapes/IBitmapReplaceable.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <memory>
#include <optional>

namespace platform::display {
class DisplayObjectContainer;
}

namespace riaFramework::views::shapes {

// The view of a slide background. Its alpha and visibility are the display object's.
class IShapeViewBackground : public virtual IShapeView, public virtual IBitmapReplaceable {
public:
    ~IShapeViewBackground() override = default;

    // Shows `rect` (none resets the zoom); `inZoomedCoordinates`: the rectangle is given in the view's present
    // zoomed coordinates. Returns the rectangle actually shown.
    virtual platform::display::geom::Rectangle zoomBackground(
        const std::optional<platform::display::geom::Rectangle>& rect, bool inZoomedCoordinates = true) = 0;
    // The container that masks the view's own picture.
    virtual std::shared_ptr<platform::display::DisplayObjectContainer> backgroundMask() const = 0;
};

}  // namespace riaFramework::views::shapes
