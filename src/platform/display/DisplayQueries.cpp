#include "platform/display/DisplayQueries.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform::display {

namespace {
// Rounding noise of turned transforms must not widen whole-pixel bounds.
constexpr double SNAP = 1e-6;
}  // namespace

geom::Rectangle pixelBounds(const DisplayObject& object)
{
    const auto bounds = object.boundsUnder(object.concatenatedMatrix(), true);
    if (!bounds || !std::isfinite(bounds->x) || !std::isfinite(bounds->y) || !std::isfinite(bounds->width)
        || !std::isfinite(bounds->height))
        return {};
    const double left = std::floor(bounds->x + SNAP);
    const double top = std::floor(bounds->y + SNAP);
    const double right = std::ceil(bounds->right() - SNAP);
    const double bottom = std::ceil(bounds->bottom() - SNAP);
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

void walkDepthFirst(DisplayObject& root, const std::function<void(DisplayObject&)>& visit)
{
    visit(root);
    const auto* children = root.childList();
    if (!children)
        return;
    const std::vector<std::shared_ptr<DisplayObject>> snapshot = *children;
    for (const auto& child : snapshot)
        walkDepthFirst(*child, visit);
}

}  // namespace platform::display
