/*
 * Measures a shape by asking at run time what it is: a line, a curve or any other box shape, and
 * separately whether it is also a bubble with a tail. The measuring entry point fills one plain
 * struct, starting from its defaults, and gets the four overhangs from the same two offset
 * functions that callers can use alone. Both of those lead to one helper that works on a single
 * axis and a single edge.
 */
#include "riaFramework/common/gui/controls/animation/data/ShapeExtent.h"

#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/bubbles/IBubble.h"

#include <algorithm>
#include <cmath>

namespace applications::common::gui::controls::animation::data {

namespace {

using riaFramework::data::IShape;
using riaFramework::data::ShapeBasic;

// How far the tail tip lies beyond [start, start + size]: past the far edge, or before the near one.
double overhang(const IShape& shape, bool farEdge, bool horizontal)
{
    // Both casts must succeed: the tip comes from the bubble interface and the box from
    // ShapeBasic, so a shape with only one of them has no overhang.
    const auto* bubble = dynamic_cast<const riaFramework::data::bubbles::IBubble*>(&shape);
    const auto* box = dynamic_cast<const ShapeBasic*>(&shape);
    if (!bubble || !box)
        return 0;
    const auto tip = bubble->controlPoint();
    const double p = horizontal ? tip.x : tip.y;
    if (std::isnan(p))
        return 0;
    const double start = horizontal ? box->x() : box->y();
    const double end = start + (horizontal ? box->width() : box->height());
    // With x 10, width 100 and a tip at 130 the right edge gives 130 - 110 = 20 and the left edge
    // gives 0. A tip within the box gives 0 for both.
    if (farEdge && p > end)
        return p - end;
    if (!farEdge && p < start)
        return start - p;
    return 0;
}

}  // namespace

double ShapeExtent::widthOffset(const IShape& shape, bool right)
{
    return overhang(shape, right, true);
}

double ShapeExtent::heightOffset(const IShape& shape, bool bottom)
{
    return overhang(shape, bottom, false);
}

ShapeExtent ShapeExtent::of(const IShape& shape)
{
    ShapeExtent extent;
    extent.opacity = shape.opacity();
    const auto* box = dynamic_cast<const ShapeBasic*>(&shape);
    // A shape without a box keeps the zero defaults and carries only its opacity.
    if (!box)
        return extent;
    extent.x = box->x();
    extent.y = box->y();
    // The end point may lie on either side of the start, so a line from x 50 to x1 20 gives W 30
    // and L 20.
    if (const auto* line = dynamic_cast<const riaFramework::data::ShapeLine*>(box)) {
        extent.W = std::abs(extent.x - line->x1());
        extent.H = std::abs(extent.y - line->y1());
        extent.L = std::min(extent.x, line->x1());
        extent.T = std::min(extent.y, line->y1());
    } else if (const auto* curve = dynamic_cast<const riaFramework::data::ShapeCurve*>(box)) {
        // The control point counts as well, so x 0, x1 100 and cx 150 give W 150, even where the
        // drawn curve stays short of 150.
        const auto [left, right] = std::minmax({extent.x, curve->x1(), curve->cx()});
        const auto [top, bottom] = std::minmax({extent.y, curve->y1(), curve->cy()});
        extent.W = right - left;
        extent.H = bottom - top;
        extent.L = left;
        extent.T = top;
    } else {
        extent.W = box->width();
        extent.H = box->height();
        extent.L = extent.x;
        extent.T = extent.y;
    }
    extent.overRight = widthOffset(shape, true);
    extent.overLeft = widthOffset(shape, false);
    extent.overBottom = heightOffset(shape, true);
    extent.overTop = heightOffset(shape, false);
    return extent;
}

}  // namespace applications::common::gui::controls::animation::data
