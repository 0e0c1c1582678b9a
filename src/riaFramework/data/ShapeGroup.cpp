/*
 * Binds several shapes to one box and carries them along when that box is moved, resized, turned
 * or mirrored. Assigning children decides which of them count towards the box, measures it and
 * stores the place of each counted child as fractions of it. A later change is found by comparing
 * with the m_old fields, gathered into one Layout and handed to the children as new transform
 * data, so a nested group repeats the process for its own children. m_updateGroupedShapes switches
 * this off while several values are set together. Cloning copies box and fractions instead of
 * measuring them again.
 */
#include "riaFramework/data/ShapeGroup.h"

#include "TransformTool/HandleBehavoirType.h"
#include "TransformTool/HandleShapeType.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeMpcInline.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/utils/MatrixHelper.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace riaFramework::data {

using TransformTool::ControlPoint;
using TransformTool::ControlPointMap;
using TransformTool::TransformData;
using TransformTool::Types::RectangularTransformData;
using Point = platform::display::geom::Point;

namespace {

// v as a fraction of span from origin; 0 on an axis without span.
double fraction(double v, double origin, double span)
{
    // With origin 100 and span 200, a value of 150 gives 0.25. The result is not limited to 0..1:
    // a bubble's tail at 80 gives -0.1 and still comes back to 80 when the box is unchanged.
    return span == 0 ? 0 : (v - origin) / span;
}

Point rotated(const Point& p, const Point& centre, double angle)
{
    platform::display::geom::Matrix matrix;
    return utils::MatrixHelper::rotateAroundExternalPoint(matrix, centre.x, centre.y, angle).transformPoint(p);
}

constexpr auto orZero = &ShapeBasic::orZero;

}  // namespace

// The box, rotation and mirroring one re-layout places the children against.
struct ShapeGroup::Layout {
    double x, y, width, height, rotation;
    Point centre;
    bool horizontalFlip, verticalFlip;
    // The mirror flags say whether this pass must swap the children, while the flip flags above
    // are the group's present state and only steer the rotation in layoutBox. changed is also true
    // whenever one of the mirror flags is.
    bool mirrorX, mirrorY, changed;

    // A point at fractions of the box, turned with the group.
    Point place(double px, double py) const
    {
        // Fraction 0.25 in a box at 100 with width 200 gives 150; the turn about the group's
        // centre comes afterwards, because the fractions were taken on the upright box.
        const Point p{x + orZero(px) * width, y + orZero(py) * height};
        return rotation == 0 ? p : rotated(p, centre, rotation);
    }
};

ShapeGroup::ShapeGroup() = default;
ShapeGroup::~ShapeGroup() = default;

const ShapeGroup::Shapes& ShapeGroup::groupedShapes()
{
    // The sort is stable, so children with equal Z keep their order, and null entries count as Z
    // 0. It changes the member list itself, and the reference returned is to that live list.
    if (!m_groupedShapes.empty() && m_groupedShapes.front() && m_groupedShapes.front()->Z() != 0)
        std::stable_sort(m_groupedShapes.begin(), m_groupedShapes.end(),
            [](const auto& a, const auto& b) { return (a ? a->Z() : 0) < (b ? b->Z() : 0); });
    return m_groupedShapes;
}

void ShapeGroup::setGroupedShapes(Shapes value)
{
    // The exclusion list must be rebuilt before computeBox and computePercents run below, since
    // both consult it. It holds plain pointers that are compared and not dereferenced, so it keeps
    // no shape alive.
    m_groupedShapes = std::move(value);
    m_boundsComputationExcludedShapes.clear();
    for (const auto& child : m_groupedShapes) {
        if (auto box = std::dynamic_pointer_cast<ShapeTLFBox>(child))
            for (const auto& inner : box->innerShapes)
                m_boundsComputationExcludedShapes.push_back(inner.get());
        if (auto inline_ = std::dynamic_pointer_cast<ShapeMpcInline>(child); inline_ && inline_->isGrouped())
            m_boundsComputationExcludedShapes.push_back(inline_.get());
    }

    m_fillShapes.clear();
    m_strokeShapes.clear();
    for (const auto& child : m_groupedShapes) {
        if (!child)
            continue;
        // Runs before the measuring at the end, where computePercents reads a freehand child's
        // bounds() rather than its x, y, width and height.
        if (auto freehand = std::dynamic_pointer_cast<ShapeFreehand>(child))
            freehand->preDraw();
        // Groups are tested first because a group is itself fillable and strokeable and would
        // otherwise land in the lists in place of its leaves. The nested lists are copied as they
        // are now, so the nested group needs its children before it is added here, and later
        // changes to its list do not reach this one.
        if (auto group = std::dynamic_pointer_cast<ShapeGroup>(child)) {
            m_fillShapes.insert(m_fillShapes.end(), group->m_fillShapes.begin(), group->m_fillShapes.end());
            m_strokeShapes.insert(m_strokeShapes.end(), group->m_strokeShapes.begin(), group->m_strokeShapes.end());
        } else {
            if (dynamic_cast<IFillable*>(child.get()))
                m_fillShapes.push_back(child);
            if (dynamic_cast<IStrokeable*>(child.get()))
                m_strokeShapes.push_back(child);
        }
        if (auto box = std::dynamic_pointer_cast<ShapeTLFBox>(child); box && !box->innerShapes.empty())
            box->setIsGrouped(true);
    }

    // A cloned group already received its box and its children's fractions from the source, and
    // measuring again would overwrite them.
    if (!m_isClonedGroup) {
        computeBox();
        computePercents();
    }
}

bool ShapeGroup::isExcluded(const IShape& shape) const
{
    // Matches by address, not by equality. An excluded shape neither widens the box nor gets
    // fractions nor is placed by a layout pass, but indent still moves it and clone still copies
    // it.
    return std::find(m_boundsComputationExcludedShapes.begin(), m_boundsComputationExcludedShapes.end(), &shape)
        != m_boundsComputationExcludedShapes.end();
}

void ShapeGroup::computeBox()
{
    // Starting from reversed infinities lets the first corner set all four limits.
    double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
    for (const auto& child : m_groupedShapes) {
        if (!child || isExcluded(*child))
            continue;
        auto shape = std::dynamic_pointer_cast<ShapeBasic>(child);
        auto data = shape ? shape->transformData() : nullptr;
        if (!data)
            continue;
        // Rectangular data gives its corrected box, leaving out extra handles such as a bubble's tail.
        const auto r = data->bounds();
        // The data's bounds are upright, so each corner is turned about the box's own centre
        // before it is measured. A 100 by 20 box at (0, 0) turned by 90 degrees covers x 40 to 60
        // and y -40 to 60.
        const Point centre{r.x + r.width / 2, r.y + r.height / 2};
        const double angle = orZero(data->rotation);
        for (const Point corner : {Point{r.x, r.y}, Point{r.x + r.width, r.y}, Point{r.x, r.y + r.height},
                 Point{r.x + r.width, r.y + r.height}}) {
            const Point p = angle == 0 ? corner : rotated(corner, centre, angle);
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
    }
    // Without a contributing child the limits are still reversed and the test fails, so the group
    // keeps its present box, and computePercents then measures against that one.
    if (!(xMin <= xMax && yMin <= yMax))
        return;
    m_groupXMin = xMin;
    m_groupXMax = xMax;
    m_groupYMin = yMin;
    m_groupYMax = yMax;
    // The box is being fitted to the children, so the setters must not place the children again.
    // They still update the m_old fields, which keeps a later pass from taking this fit for a
    // move. The former switch value is put back, as a caller may have turned it off.
    const bool relayout = m_updateGroupedShapes;
    m_updateGroupedShapes = false;
    setX(xMin);
    setY(yMin);
    setWidth(xMax - xMin);
    setHeight(yMax - yMin);
    m_updateGroupedShapes = relayout;
}

void ShapeGroup::computePercents()
{
    // Fractions describe the child's upright box, and its own rotation is kept apart in
    // initialRotationOnGrouping. In a group at x 100 with width 200, a child at 150 with width 50
    // gets percentX 0.25 and percentWidthShape 0.25.
    const double X = x(), Y = y(), W = width(), H = height();
    for (const auto& child : m_groupedShapes) {
        auto shape = std::dynamic_pointer_cast<ShapeBasic>(child);
        if (!shape || isExcluded(*shape))
            continue;
        const auto r = std::dynamic_pointer_cast<ShapeFreehand>(shape)
            ? shape->bounds()
            : Rectangle{shape->x(), shape->y(), shape->width(), shape->height()};
        shape->percentX = fraction(r.x, X, W);
        shape->percentY = fraction(r.y, Y, H);
        shape->percentWidthShape = fraction(r.width, 0, W);
        shape->percentHeightShape = fraction(r.height, 0, H);
        shape->initialRotationOnGrouping = shape->rotation();
        // For a line or curve percentX and percentY above already describe the start point, so
        // only the remaining points are added here.
        if (auto line = std::dynamic_pointer_cast<ShapeLine>(shape)) {
            line->setPercentX1(fraction(line->x1(), X, W));
            line->setPercentY1(fraction(line->y1(), Y, H));
        } else if (auto curve = std::dynamic_pointer_cast<ShapeCurve>(shape)) {
            curve->setPercentX1(fraction(curve->x1(), X, W));
            curve->setPercentY1(fraction(curve->y1(), Y, H));
            curve->setPercentControlPointX(fraction(curve->cx(), X, W));
            curve->setPercentControlPointY(fraction(curve->cy(), Y, H));
        } else if (auto bubble = std::dynamic_pointer_cast<bubbles::IBubble>(shape)) {
            const auto tail = bubble->controlPoint();
            bubble->setPercentControlPointX(fraction(tail.x, X, W));
            bubble->setPercentControlPointY(fraction(tail.y, Y, H));
        }
    }
}

// Compares the present state with the m_old fields, so it must run before those are brought up to
// date; otherwise the change goes unseen and no child moves.
void ShapeGroup::updateGroupedShapes()
{
    Layout layout;
    layout.x = x();
    layout.y = y();
    layout.width = width();
    layout.height = height();
    layout.rotation = rotation();
    layout.centre = {layout.x + layout.width / 2, layout.y + layout.height / 2};
    layout.horizontalFlip = isHorizontalFlip();
    layout.verticalFlip = isVerticalFlip();
    // Mirroring is a swap, not a state: layoutBox and layoutPoints toggle the child's flag and
    // rewrite its fractions, so a second pass with the flag still up would undo the first. It is
    // asked for by a flip that differs from the old one, by setChangeHorizontalFlip, or by an
    // outer group.
    layout.mirrorX = layout.horizontalFlip != m_oldHorizontalFlip || m_changeHorizontalFlip
        || m_updateHorizontalFlipForNestedGroups;
    layout.mirrorY = layout.verticalFlip != m_oldVerticalFlip || m_changeVerticalFlip
        || m_updateVerticalFlipForNestedGroups;
    layout.changed = layout.x != m_oldX || layout.y != m_oldY || layout.width != m_oldWidth
        || layout.height != m_oldHeight || layout.rotation != m_oldRotation || layout.mirrorX || layout.mirrorY;

    // A child may change the list through its events; walk a copy.
    const Shapes children = m_groupedShapes;
    for (const auto& child : children) {
        auto shape = std::dynamic_pointer_cast<ShapeBasic>(child);
        if (!shape || isExcluded(*shape))
            continue;
        // Lines and curves are defined by points and have no corners to rebuild, so they take a
        // separate path.
        if (dynamic_cast<ShapeLine*>(shape.get()) || dynamic_cast<ShapeCurve*>(shape.get()))
            layoutPoints(*shape, layout);
        else
            layoutBox(*shape, layout);
    }
    // The force flags count for one pass. The flags for nested groups stay up here, because the
    // outer group that raised them lowers them after its own pass.
    m_changeHorizontalFlip = false;
    m_changeVerticalFlip = false;
}

// Rebuilds the child's upright box from its fractions, moves its centre with the group's rotation
// and hands over the result as one piece of transform data. If the child is a group, its
// setTransformData lays out the next level.
void ShapeGroup::layoutBox(ShapeBasic& child, const Layout& layout)
{
    if (layout.mirrorX) {
        child.setIsHorizontalFlip(!child.isHorizontalFlip());
        // The left edge of the mirrored box is the old right edge seen from the other side, hence
        // the width is subtracted too: a child at 0.1 with width 0.3 moves to 0.6.
        child.percentX = 1 - orZero(child.percentX) - orZero(child.percentWidthShape);
    }
    if (layout.mirrorY) {
        child.setIsVerticalFlip(!child.isVerticalFlip());
        child.percentY = 1 - orZero(child.percentY) - orZero(child.percentHeightShape);
    }
    if (!layout.changed)
        return;

    // An axis without fractions keeps the child's own place on it.
    double bx = layout.x + child.percentX * layout.width;
    double by = layout.y + child.percentY * layout.height;
    double bw = layout.width * child.percentWidthShape;
    double bh = layout.height * child.percentHeightShape;
    // Place and size on an axis are replaced together, so that a usable fraction is not mixed with
    // the child's own value.
    if (std::isnan(bx) || std::isnan(bw)) {
        bx = child.x();
        bw = child.width();
    }
    if (std::isnan(by) || std::isnan(bh)) {
        by = child.y();
        bh = child.height();
    }

    // Mirroring on one axis turns an angle into its negative, written here as amounts to add to
    // r0. With r0 30 and a horizontal flip alone, h is (270 - 30) * 2 + 180 = 660 and the sum 690,
    // which is the same direction as -30.
    const double r0 = orZero(child.initialRotationOnGrouping);
    const double v = layout.verticalFlip ? (360 - r0) * 2 : 0;
    double h = 0;
    if (layout.horizontalFlip) {
        // With both flips on and the child flipped vertically, the second mirroring starts from
        // the angle the first one left. For r0 30, v is 660, a is 690 and h is 60, so the sum 750
        // points the same way as 30 again.
        const double a = child.isVerticalFlip() ? r0 + v : r0;
        h = (a <= 270 ? (270 - a) * 2 : (360 - (a - 270)) * 2) + 180;
    }
    if (layout.rotation != 0) {
        // Only the centre travels round the group's centre, and the box stays upright about it
        // because the rotation is passed on separately. In a 200 by 100 group at (0, 0) turned by
        // 180 degrees, a 20 by 20 child at (0, 40) ends up at (180, 40).
        const Point c = rotated({bx + bw / 2, by + bh / 2}, layout.centre, layout.rotation);
        bx = c.x - bw / 2;
        by = c.y - bh / 2;
    }

    // The two points are opposite corners before rotation. The angle is passed as the plain sum
    // and can exceed 360.
    auto data = std::make_shared<RectangularTransformData>(std::make_shared<ControlPoint>(bx, by),
        std::make_shared<ControlPoint>(bx + bw, by + bh), child.transformOptions(), layout.rotation + r0 + v + h,
        child.isHorizontalFlip(), child.isVerticalFlip());
    auto* bubble = dynamic_cast<bubbles::IBubble*>(&child);
    if (bubble) {
        // The tail may lie outside the child's box, so it has its own fractions of the group box
        // and is turned about the group's centre like any other point.
        const Point tail = layout.place(bubble->percentControlPointX(), bubble->percentControlPointY());
        auto cog = std::make_shared<ControlPoint>(tail.x, tail.y, TransformTool::HandleShapeType::RHOMBUS, 10, -1,
            std::vector<uint32_t>{0xFFFF00});
        cog->behaviorType = TransformTool::HandleBehavoirType::PROPORTIONAL;
        data->controlPoints->set("cog", cog);
    }
    child.setTransformData(data);
    // Must follow setTransformData, so that preDraw works from the new box and tail.
    if (bubble || dynamic_cast<ShapeFreehand*>(&child))
        child.preDraw();
}

void ShapeGroup::layoutPoints(ShapeBasic& child, const Layout& layout)
{
    auto* line = dynamic_cast<ShapeLine*>(&child);
    auto* curve = dynamic_cast<ShapeCurve*>(&child);
    // A point has no extent, so its mirror is simply 1 - p: 0.2 becomes 0.8. layoutBox has to
    // subtract the size as well.
    auto mirror = [](double value) { return 1 - orZero(value); };
    if (layout.mirrorX) {
        child.setIsHorizontalFlip(!child.isHorizontalFlip());
        child.percentX = mirror(child.percentX);
        if (line)
            line->setPercentX1(mirror(line->percentX1()));
        if (curve) {
            curve->setPercentX1(mirror(curve->percentX1()));
            curve->setPercentControlPointX(mirror(curve->percentControlPointX()));
        }
    }
    if (layout.mirrorY) {
        child.setIsVerticalFlip(!child.isVerticalFlip());
        child.percentY = mirror(child.percentY);
        if (line)
            line->setPercentY1(mirror(line->percentY1()));
        if (curve) {
            curve->setPercentY1(mirror(curve->percentY1()));
            curve->setPercentControlPointY(mirror(curve->percentControlPointY()));
        }
    }
    // A mirrored pass always counts as changed, so this return cannot leave rewritten fractions
    // without newly placed points.
    if (!layout.changed)
        return;

    auto points = std::make_shared<ControlPointMap>();
    auto put = [&](const std::string& key, const Point& p) { points->set(key, std::make_shared<ControlPoint>(p.x, p.y)); };
    put("start", layout.place(child.percentX, child.percentY));
    if (line)
        put("end", layout.place(line->percentX1(), line->percentY1()));
    if (curve) {
        put("end", layout.place(curve->percentX1(), curve->percentY1()));
        put("control", layout.place(curve->percentControlPointX(), curve->percentControlPointY()));
    }
    // The points were already turned by place, so the group's rotation must not be added again. A
    // line gets 0, while a curve keeps the rotation it has.
    child.setTransformData(std::make_shared<TransformData>(points, curve ? child.rotation() : 0));
}

void ShapeGroup::updateFlipForNestedGroups(bool on, bool vertical)
{
    // Marks only the groups below, not this one. The flags merely wait until each nested group
    // runs its own updateGroupedShapes.
    for (const auto& child : m_groupedShapes)
        if (auto group = std::dynamic_pointer_cast<ShapeGroup>(child)) {
            (vertical ? group->m_updateVerticalFlipForNestedGroups : group->m_updateHorizontalFlipForNestedGroups) = on;
            group->updateFlipForNestedGroups(on, vertical);
        }
}

// Writes the old value last, because updateGroupedShapes finds the change by comparing with it: on
// setX(20) from 10 it still sees 10 and places the children. With the switch off the value is
// recorded all the same, so a later pass does not make up for the skipped move.
template <class Setter>
void ShapeGroup::setAndLayout(Setter set, double& old, double value)
{
    set(value);
    if (m_updateGroupedShapes)
        updateGroupedShapes();
    old = value;
}

void ShapeGroup::setX(double value)
{
    setAndLayout([this](double v) { ShapeBasic::setX(v); }, m_oldX, value);
}

void ShapeGroup::setY(double value)
{
    setAndLayout([this](double v) { ShapeBasic::setY(v); }, m_oldY, value);
}

void ShapeGroup::setWidth(double value)
{
    setAndLayout([this](double v) { ShapeBasic::setWidth(v); }, m_oldWidth, value);
}

void ShapeGroup::setHeight(double value)
{
    setAndLayout([this](double v) { ShapeBasic::setHeight(v); }, m_oldHeight, value);
}

void ShapeGroup::setRotation(double value)
{
    setAndLayout([this](double v) { ShapeBasic::setRotation(v); }, m_oldRotation, value);
}

void ShapeGroup::setIsHorizontalFlip(bool value)
{
    storeFlip(false, value);
}

void ShapeGroup::setIsVerticalFlip(bool value)
{
    storeFlip(true, value);
}

void ShapeGroup::storeFlip(bool vertical, bool value)
{
    // The switch is off so that nothing reached from the base setter can start a layout pass.
    // Setting the old flip together with the new one keeps the next pass from reading this as a
    // mirroring.
    const bool relayout = m_updateGroupedShapes;
    m_updateGroupedShapes = false;
    if (vertical)
        ShapeBasic::setIsVerticalFlip(value);
    else
        ShapeBasic::setIsHorizontalFlip(value);
    (vertical ? m_isVerticalFlip : m_isHorizontalFlip) = value;
    (vertical ? m_oldVerticalFlip : m_oldHorizontalFlip) = value;
    m_updateGroupedShapes = relayout;
}

void ShapeGroup::setChangeHorizontalFlip(bool value)
{
    // storeFlip makes old and new flip equal, so the comparison in updateGroupedShapes would find
    // nothing; this flag forces the swap. The children are therefore mirrored even if value equals
    // the present flip.
    m_changeHorizontalFlip = true;
    storeFlip(false, value);
    setTransformData(transformData());
}

void ShapeGroup::setChangeVerticalFlip(bool value)
{
    m_changeVerticalFlip = true;
    storeFlip(true, value);
    setTransformData(transformData());
}

ShapeGroup::State ShapeGroup::state() const
{
    return {x(), y(), width(), height(), rotation(), isHorizontalFlip(), isVerticalFlip()};
}

void ShapeGroup::setOldState(const State& value)
{
    m_oldX = value.x;
    m_oldY = value.y;
    m_oldWidth = value.width;
    m_oldHeight = value.height;
    m_oldRotation = value.rotation;
    m_oldHorizontalFlip = value.horizontalFlip;
    m_oldVerticalFlip = value.verticalFlip;
}

// Applies box, flips and rotation first and then lays the children out in a single pass, instead
// of one pass per changed value. Without data it changes nothing and only sends the event.
void ShapeGroup::setTransformData(const TransformTool::TransformDataPtr& data)
{
    if (data) {
        m_transformData = data;
        const auto n = data->bounds();
        m_updateGroupedShapes = false;
        const State before = state();
        if (n.x != x())
            setX(n.x);
        if (n.y != y())
            setY(n.y);
        if (n.width != width())
            setWidth(n.width);
        if (n.height != height())
            setHeight(n.height);
        // Corners cannot cross on an axis without extent: the flip of such an axis stays.
        if (auto box = std::dynamic_pointer_cast<RectangularTransformData>(data)) {
            if (n.width != 0 && box->isFlippedHorizontally() != isHorizontalFlip())
                setIsHorizontalFlip(box->isFlippedHorizontally());
            if (n.height != 0 && box->isFlippedVertically() != isVerticalFlip())
                setIsVerticalFlip(box->isFlippedVertically());
        }
        if (data->rotation != rotation())
            setRotation(data->rotation);
        // The setters above have moved the m_old fields along, so they are set back to let the
        // pass below see the whole change at once.
        setOldState(before);
        // The switch ends up on whatever it was before, so a caller that turned it off has to do
        // so again after this call.
        m_updateGroupedShapes = true;

        // Only the outermost group marks the nested ones, and its marks already reach every depth.
        // A nested group arrives here with its flag already toggled by layoutBox and stored as the
        // old flip, so without the mark it would not mirror its own children.
        const bool markX = isTopLevel() && (isHorizontalFlip() != before.horizontalFlip || m_changeHorizontalFlip);
        const bool markY = isTopLevel() && (isVerticalFlip() != before.verticalFlip || m_changeVerticalFlip);
        if (markX)
            updateFlipForNestedGroups(true);
        if (markY)
            updateFlipForNestedGroups(true, true);
        updateGroupedShapes();
        // The marks must come down right after the pass, or every later layout of a nested group
        // would mirror its children again.
        if (markX)
            updateFlipForNestedGroups(false);
        if (markY)
            updateFlipForNestedGroups(false, true);
        // Commits the new state, so that the next pass measures its change from here.
        setOldState(state());
    }
    dispatchShapeEvent(events::ShapeEvent::SHAPE_UPDATED);
}

bool ShapeGroup::isTopLevel() const
{
    // A missing view, or one that is not a display object, gives false. A view without a parent
    // counts as top-level, since a null parent is no group view.
    auto groupView = view();
    auto* display = dynamic_cast<platform::display::DisplayObject*>(groupView.get());
    if (!display)
        return false;
    return !dynamic_cast<views::shapes::IShapeViewGroup*>(display->parent());
}

ShapeBasic::Rectangle ShapeGroup::bounds()
{
    return {x(), y(), width(), height()};
}

void ShapeGroup::accept(IShapeVisitor& visitor)
{
    visitor.visitGroup(std::static_pointer_cast<ShapeGroup>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeGroup::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = std::dynamic_pointer_cast<ShapeGroup>(target);
    if (!copy)
        copy = std::make_shared<ShapeGroup>();
    copy->setX(x());
    copy->setY(y());
    copy->setWidth(width());
    copy->setHeight(height());
    copy->setRotation(rotation());

    // Keyed by the dispatcher base because action targets are looked up through that type, and
    // with several bases the address of another base could differ.
    std::unordered_map<const platform::core::IEventDispatcher*, std::shared_ptr<IShape>> copies;
    Shapes children;
    for (const auto& child : groupedShapes()) {
        auto source = std::dynamic_pointer_cast<ShapeBasic>(child);
        auto cloned = child ? child->clone() : nullptr;
        auto shape = std::dynamic_pointer_cast<ShapeBasic>(cloned);
        if (!source || !shape)
            continue;
        shape->percentX = source->percentX;
        shape->percentY = source->percentY;
        shape->percentWidthShape = source->percentWidthShape;
        shape->percentHeightShape = source->percentHeightShape;
        shape->initialRotationOnGrouping = source->initialRotationOnGrouping;
        if (auto line = std::dynamic_pointer_cast<ShapeLine>(source)) {
            // The static cast relies on ShapeLine::clone returning a ShapeLine.
            auto to = std::static_pointer_cast<ShapeLine>(shape);
            to->setPercentX1(line->percentX1());
            to->setPercentY1(line->percentY1());
        } else if (auto curve = std::dynamic_pointer_cast<ShapeCurve>(source)) {
            auto to = std::static_pointer_cast<ShapeCurve>(shape);
            to->setPercentX1(curve->percentX1());
            to->setPercentY1(curve->percentY1());
            to->setPercentControlPointX(curve->percentControlPointX());
            to->setPercentControlPointY(curve->percentControlPointY());
        } else if (auto bubble = std::dynamic_pointer_cast<bubbles::IBubble>(source)) {
            if (auto to = std::dynamic_pointer_cast<bubbles::IBubble>(shape)) {
                to->setPercentControlPointX(bubble->percentControlPointX());
                to->setPercentControlPointY(bubble->percentControlPointY());
            }
        }
        copies[static_cast<const platform::core::IEventDispatcher*>(child.get())] = cloned;
        children.push_back(cloned);
    }
    // Must precede setGroupedShapes, which would otherwise measure the box and replace the
    // fractions just copied.
    copy->setIsClonedGroup(true);
    copy->setGroupedShapes(children);

    // Targets inside the group follow to the copies; any other target is kept.
    for (const auto& child : children)
        for (const auto& action : child->actions()) {
            if (!action)
                continue;
            auto found = copies.find(action->target().get());
            if (found != copies.end())
                action->setTarget(found->second);
        }

    ShapeBasic::clone(copy);
    return copy;
}

void ShapeGroup::indent(int32_t dx, int32_t dy)
{
    // With the switch on, setX would already carry the children along and the loop would move them
    // a second time: for dx 5, a child at 20 would land at 30 instead of 25.
    const bool relayout = m_updateGroupedShapes;
    m_updateGroupedShapes = false;
    setX(x() + dx);
    setY(y() + dy);
    for (const auto& child : m_groupedShapes)
        if (child)
            child->indent(dx, dy);
    m_updateGroupedShapes = relayout;
}

const std::shared_ptr<platform::vector::IFill>& ShapeGroup::fill() const
{
    // The result is a reference, so the empty pointer needs static storage to outlive the call.
    static const std::shared_ptr<platform::vector::IFill> none;
    return none;
}

const std::shared_ptr<platform::vector::IStroke>& ShapeGroup::stroke() const
{
    static const std::shared_ptr<platform::vector::IStroke> none;
    return none;
}

}  // namespace riaFramework::data
