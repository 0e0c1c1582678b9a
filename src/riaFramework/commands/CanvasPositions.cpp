/*
 * Finds a view's place on a canvas, and the canvas a view belongs to when slides are embedded in
 * shapes. Places are plain indexes into a list chosen by the kind of canvas, so an index has
 * meaning only for the canvas it came from. The owning canvas is found by climbing the display
 * parents.
 */
#include "riaFramework/commands/CanvasPositions.h"

#include "riaFramework/Branchet/views/IBranchetArtCanvas.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewCanvas.h"

#include <algorithm>

namespace riaFramework::commands {

CanvasPositions::Views CanvasPositions::positionList(const views::ArtCanvas& canvas)
{
    if (dynamic_cast<const Branchet::views::IBranchetArtCanvas*>(&canvas))
        return canvas.graphicsViews();
    return canvas.unlockedShapeViews();
}

int CanvasPositions::positionIn(const Views& list, const ViewPtr& view)
{
    // Compares pointers, so only the very same view matches; -1 means it is not listed.
    const auto found = std::find(list.begin(), list.end(), view);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int CanvasPositions::positionOf(const views::ArtCanvas& canvas, const ViewPtr& view)
{
    return positionIn(positionList(canvas), view);
}

std::shared_ptr<data::SlideData> CanvasPositions::embeddedSlideOf(const ViewPtr& view)
{
    const auto* display = view ? view->displayObject() : nullptr;
    // Starts at the parent, so a view that itself holds an embedded slide is not taken to be
    // inside it. Reaching a canvas first ends the search with null.
    for (auto* parent = display ? display->parent() : nullptr; parent; parent = parent->parent()) {
        if (dynamic_cast<views::ArtCanvas*>(parent))
            break;
        const auto* holder = dynamic_cast<views::shapes::IShapeViewCanvas*>(parent);
        if (!holder)
            continue;
        const auto shape = std::dynamic_pointer_cast<data::ShapeCanvas>(holder->shape());
        const auto slide = shape ? shape->slideData() : nullptr;
        // A holder whose slide is missing or has no view yet is passed over, and the climb goes
        // on.
        if (slide && slide->view())
            return slide;
    }
    return nullptr;
}

std::shared_ptr<views::ArtCanvas> CanvasPositions::canvasForView(const ViewPtr& view,
    const std::shared_ptr<views::ArtCanvas>& fallback)
{
    const auto slide = embeddedSlideOf(view);
    // A slide returned here has a view, so the result is null only if the fallback is.
    return slide ? slide->view() : fallback;
}

bool CanvasPositions::isChildOf(const views::ArtCanvas& canvas, const ViewPtr& view)
{
    return view && canvas.indexOf(view) >= 0;
}

}  // namespace riaFramework::commands
