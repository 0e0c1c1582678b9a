#pragma once

#include "platform/display/geom/Rectangle.h"

#include <optional>
#include <vector>

namespace kernel::text::tlf {
class FloatingTLFEditor;
}
namespace riaFramework::views::shapes {
class ShapeViewTLFEditor;
}

namespace riaFramework::views {

// Finds the shapes that lie above a flow-text box and overlap it, as rectangles for its text to wrap around.
class ObstacleFinder {
public:
    using Rectangle = platform::display::geom::Rectangle;

    ObstacleFinder() = delete;

    // The overlaps in the editor's frame, sorted by top and then by bottom; none when nothing overlaps,
    // when the box does not wrap, or when the view stands on neither a canvas nor a group view.
    static std::optional<std::vector<Rectangle>> findIntersectingSiblings(
        const kernel::text::tlf::FloatingTLFEditor& target, views::shapes::ShapeViewTLFEditor& view);
};

}  // namespace riaFramework::views
