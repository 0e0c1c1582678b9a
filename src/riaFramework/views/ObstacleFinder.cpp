/*
 * Works out which neighbours of a flow-text box cover part of it. The siblings are gathered from
 * the group or canvas that the view stands on, reduced by the view's own filter, then tested one
 * by one for standing above the box and overlapping its bounds. The overlaps are moved into the
 * editor's frame, rounded and sorted. An optional without a value, not an empty list, tells the
 * caller that there is nothing to wrap around.
 */
#include "riaFramework/views/ObstacleFinder.h"

#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "platform/display/DisplayObjectContainer.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeViewBackground.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace riaFramework::views {

using platform::display::DisplayObject;
using views::shapes::IShapeView;

namespace {

// Halves go towards positive infinity, unlike std::round: -2.5 gives -2 here, where std::round
// gives -3.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// The first of the view and its enclosing shape views whose shape stands above 0.
IShapeView* indexedAncestor(views::shapes::ShapeViewTLFEditor& view)
{
    for (DisplayObject* at = &view; at; at = at->parent()) {
        auto* shapeView = dynamic_cast<IShapeView*>(at);
        if (!shapeView)
            continue;
        if (auto shape = shapeView->shape(); shape && shape->Z() > 0)
            return shapeView;
    }
    return nullptr;
}

}  // namespace

std::optional<std::vector<ObstacleFinder::Rectangle>> ObstacleFinder::findIntersectingSiblings(
    const kernel::text::tlf::FloatingTLFEditor& target, views::shapes::ShapeViewTLFEditor& view)
{
    auto box = view.shape();
    auto tlf = std::dynamic_pointer_cast<data::ShapeTLFBox>(box);
    // Only a ShapeTLFBox can turn wrapping off; a shape of another type goes on.
    if (!box || (tlf && !tlf->textWrapsAroundShapes()))
        return std::nullopt;
    auto* parent = view.parent();
    if (!parent)
        return std::nullopt;
    auto* group = dynamic_cast<views::shapes::IShapeViewGroup*>(parent);
    const bool onCanvas = dynamic_cast<views::ArtCanvas*>(parent) != nullptr;
    if (!group && !onCanvas)
        return std::nullopt;

    std::vector<std::shared_ptr<DisplayObject>> candidates;
    auto addChildren = [&](const DisplayObject& container, const DisplayObject* leaveOut) {
        if (const auto* children = container.childList())
            for (const auto& child : *children)
                if (child.get() != leaveOut)
                    candidates.push_back(child);
    };
    if (group) {
        for (const auto& member : group->groupedShapeViews())
            if (auto display = std::dynamic_pointer_cast<DisplayObject>(member))
                candidates.push_back(display);
        // A grouped box can also be covered from outside its group, so the canvas children join
        // the members, leaving out the parent group, which holds the box itself.
        auto* canvas = views::shapes::ShapeViewTLFEditor::getCanvas(parent);
        if (!canvas)
            return std::nullopt;
        addChildren(*canvas, parent);
    } else {
        addChildren(*parent, nullptr);
    }
    candidates = view.filterObstacles(candidates);

    const IShapeView* indexed = indexedAncestor(view);
    const int32_t indexedZ = indexed ? indexed->shape()->Z() : 0;
    const int32_t boxZ = box->Z();
    // Positions count in the filtered list, so this has to follow the filter. At -1, when the
    // filter dropped the view, no candidate with Z 0 counts as above.
    const auto own = std::find_if(candidates.begin(), candidates.end(), [&](const auto& c) { return c.get() == &view; });
    const std::ptrdiff_t boxIndex = own == candidates.end() ? -1 : own - candidates.begin();
    const Rectangle boxBounds = box->bounds();
    const Rectangle frame = target.getBounds(parent);

    std::vector<Rectangle> obstacles;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(candidates.size()) - 1; i >= 0; --i) {
        const auto& candidate = candidates[static_cast<std::size_t>(i)];
        auto* shapeView = dynamic_cast<IShapeView*>(candidate.get());
        if (!shapeView || candidate.get() == &view || dynamic_cast<views::shapes::IShapeViewBackground*>(shapeView))
            continue;
        auto shape = shapeView->shape();
        if (!shape)
            continue;
        // A box with a nonzero Z compares Z alone. For a box at 0, candidates also at 0 go by list
        // position, and the others are measured against the nearest enclosing view with a Z above
        // 0: inside a group with Z 4, a candidate with Z 6 is above and one with Z 3 is not.
        const int32_t z = shape->Z();
        bool above;
        if (boxZ != 0)
            above = z > boxZ;
        else if (z == 0)
            above = boxIndex >= 0 && i > boxIndex;
        else
            above = !indexed || z > indexedZ;
        if (!above || !candidate->visible())
            continue;
        const Rectangle overlap = shape->bounds().intersection(boxBounds);
        if (!(overlap.top() > 0 || overlap.bottom() > 0 || overlap.left() > 0 || overlap.right() > 0))
            continue;
        // With an overlap at x 120.5 and the editor at 100, the obstacle starts at 21.
        obstacles.push_back({roundHalfUp(overlap.x - frame.x), roundHalfUp(overlap.y - frame.y),
            roundHalfUp(overlap.width), roundHalfUp(overlap.height)});
    }
    if (obstacles.empty())
        return std::nullopt;
    // The walk ran from last to first, and the stable sort keeps that order where top and bottom
    // are equal.
    std::stable_sort(obstacles.begin(), obstacles.end(), [](const Rectangle& a, const Rectangle& b) {
        return a.y != b.y ? a.y < b.y : a.bottom() < b.bottom();
    });
    return obstacles;
}

}  // namespace riaFramework::views
