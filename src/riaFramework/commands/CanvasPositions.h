#pragma once

#include <memory>
#include <vector>

namespace riaFramework::data {
class SlideData;
}
namespace riaFramework::views {
class ArtCanvas;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::commands {

// Positions of views on a canvas as the structural commands save and restore them: the index in all views
// of a branching-presentation canvas, else in its unlocked views; -1 when the view is not there.
struct CanvasPositions {
    using ViewPtr = std::shared_ptr<views::shapes::IShapeView>;
    using Views = std::vector<ViewPtr>;

    static Views positionList(const views::ArtCanvas& canvas);
    static int positionOf(const views::ArtCanvas& canvas, const ViewPtr& view);
    static int positionIn(const Views& list, const ViewPtr& view);
    // The embedded slide the view sits in; none for a view of the canvas itself.
    static std::shared_ptr<data::SlideData> embeddedSlideOf(const ViewPtr& view);
    // The canvas of the embedded slide the view sits in, else `fallback`.
    static std::shared_ptr<views::ArtCanvas> canvasForView(const ViewPtr& view,
        const std::shared_ptr<views::ArtCanvas>& fallback);
    // Whether the view is in the canvas's own list (not inside a group view).
    static bool isChildOf(const views::ArtCanvas& canvas, const ViewPtr& view);
};

}  // namespace riaFramework::commands
