#pragma once

#include "platform/display/geom/Rectangle.h"
#include "riaFramework/data/bubbles/IBubble.h"

#include <optional>

namespace riaFramework::data::bubbles::tlf {

// A bubble whose text is a text flow laid into strips inside its outline.
class IBubbleTLF : public IBubble {
public:
    using Rectangle = platform::display::geom::Rectangle;

    // The area for a plain text box inside the bubble; none before the outline was first built.
    virtual std::optional<Rectangle> internalRectangle() = 0;
    // Set while an animation moves the bubble: the tail then keeps its place relative to the box.
    virtual void setIsAnimating(bool value) = 0;
    // Rebuilds the outline from the current box.
    virtual void createShape() = 0;
};

}  // namespace riaFramework::data::bubbles::tlf
