/*
 * Resizes, turns and draws a box that is stored as unrotated corners plus a rotation about their
 * centre. updateHandles turns a drag into new corners and reports it as size ratios or a change of
 * angle; executeInteraction applies such a record to this tool's own start geometry. The movers
 * take screen positions, go through _matrix to limit sizes, and end in recalculatePositions, which
 * stores unrotated corners. After that the derived points and _matrix are stale until
 * updateAutoControlPoints and recalculateMatrix have run.
 */
#include "TransformTool/Types/RectangularTransformTool.h"

#include "TransformTool/HandleBehavoirType.h"
#include "TransformTool/Handles/TransformHandle.h"
#include "TransformTool/TransformTool.h"
#include "TransformTool/Types/RectangularTransformOptions.h"
#include "TransformTool/Types/TransformToolConstants.h"
#include "foundation/MatrixTransformer.h"
#include "platform/display/Shape.h"
#include "platform/ui/FocusManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TransformTool::Types {

using Events::TransformEvent;
using Events::TransformInfo;
using Options = RectangularTransformOptions;

RectangularTransformTool::RectangularTransformTool(bool mouseFocusEnabled) : TransformToolBase(mouseFocusEnabled) {}

void RectangularTransformTool::setOriginalAspectRatio(double value)
{
    _aspectRatio = value;
    // A raised flag keeps the given ratio: executeStartInteraction then returns before it measures
    // one from the corners.
    if (value > 0)
        m_recalculateAspectRatio = true;
}

RectangularTransformData* RectangularTransformTool::box() const
{
    // While the handles are being made the points are not found yet.
    return m_box ? m_box : dynamic_cast<RectangularTransformData*>(_transformData.get());
}

void RectangularTransformTool::findStandardPoints()
{
    // The members are plain pointers into the data and the point map, which own the objects. They
    // must be looked up again whenever either is replaced; a key that is not in the map gives
    // null.
    m_box = dynamic_cast<RectangularTransformData*>(_transformData.get());
    const auto find = [&](const char* key) { return _controlPoints ? _controlPoints->get(key).get() : nullptr; };
    m_tl = find("tl");
    m_br = find("br");
    m_tr = find("tr");
    m_bl = find("bl");
    m_tm = find("tm");
    m_bm = find("bm");
    m_lm = find("lm");
    m_rm = find("rm");
    m_rt = find("rt");
    // Remembering whether such a point exists lets updateAutoControlPoints skip its last loop on
    // each move.
    m_hasProportional = false;
    if (_controlPoints)
        for (const auto& [name, p] : *_controlPoints)
            m_hasProportional = m_hasProportional || p->behaviorType == HandleBehavoirType::PROPORTIONAL;
}

ControlPoint* RectangularTransformTool::point(const char* key) const
{
    // Two-letter keys are packed into one integer, the first letter in the high byte, to avoid a
    // map lookup. A standard key returns its cached pointer even when that is null; other keys go
    // to the map. The tests run left to right, so nothing past the terminator is read.
    if (key[0] && key[1] && !key[2]) {
        switch (key[0] << 8 | key[1]) {
        case 't' << 8 | 'l': return m_tl;
        case 'b' << 8 | 'r': return m_br;
        case 't' << 8 | 'r': return m_tr;
        case 'b' << 8 | 'l': return m_bl;
        case 't' << 8 | 'm': return m_tm;
        case 'b' << 8 | 'm': return m_bm;
        case 'l' << 8 | 'm': return m_lm;
        case 'r' << 8 | 'm': return m_rm;
        case 'r' << 8 | 't': return m_rt;
        default: break;
        }
    }
    return _controlPoints ? _controlPoints->get(key).get() : nullptr;
}

TransformToolBase::Point RectangularTransformTool::toLocal(const Point& screen) const
{
    // The matrix is the identity or a pure rotation about the centre, so it can be inverted.
    return _matrix.inverted().transformPoint(screen);
}

TransformToolBase::Point RectangularTransformTool::toScreen(const Point& local) const
{
    return _matrix.transformPoint(local);
}

TransformToolBase::Point RectangularTransformTool::screenOf(const char* key) const
{
    // The key must name an existing point, as the result is used without a test.
    const auto* p = point(key);
    return toScreen(Point(p->x, p->y));
}

bool RectangularTransformTool::hasBit(int32_t bit) const
{
    const auto* data = box();
    // SHOW_MINIMAL is compared as a whole value. SHOW_CORNERS_AND_ROTATION, 15, also contains the
    // 1 but still answers to its other bits.
    return data && data->options != Options::SHOW_MINIMAL && (data->options & bit) != 0;
}

bool RectangularTransformTool::isHandleVisible(const std::string& name) const
{
    // "tr" and "bl" exist in the data whatever the options are, so their bits decide here. A
    // middle point is made only when its bit is set and needs no test.
    if (name == "tr")
        return hasBit(Options::SHOW_TOPRIGHT);
    if (name == "bl")
        return hasBit(Options::SHOW_BOTTOMLEFT);
    if (name == "rt")
        return hasBit(Options::SHOW_ROTATION);
    return true;
}

ControlPointMapPtr RectangularTransformTool::getSnapableControlPoints()
{
    // Only corners are offered, as clones; the middles and the rotation handle follow from them.
    auto copies = std::make_shared<ControlPointMap>();
    for (const char* key : {"tl", "tr", "bl", "br"})
        if (auto p = _controlPoints->get(key))
            copies->set(key, p->clone());
    return copies;
}

void RectangularTransformTool::createTransformHandles()
{
    // The cached pointers are cleared first because the base call may work on other points than
    // the ones they refer to. While they are null, the geometry and drawing methods that test for
    // corners return early, and box() falls back to the current data.
    m_box = nullptr;
    m_tl = m_br = m_tr = m_bl = m_tm = m_bm = m_lm = m_rm = m_rt = nullptr;
    TransformToolBase::createTransformHandles();
    findStandardPoints();
    recalculateMatrix();
    if (!m_outline)
        m_outline = std::make_shared<Utils::SharedDrawing>();
    // Forgetting the last shape forces the next drawTool to draw the outline again. Index 0 puts
    // it behind the other children.
    m_outlineDrawn.reset();
    addChildAt(m_outline, 0);
}

void RectangularTransformTool::updateAfterExecution()
{
    // The middles and the matrix are brought in line with the corners before the base class
    // continues with them.
    updateAutoControlPoints();
    recalculateMatrix();
    TransformToolBase::updateAfterExecution();
}

void RectangularTransformTool::changeHandlesVisibility(const std::string& name, bool show)
{
    // Outside mobile mode the handles and the outline stay as they are during a gesture.
    if (!TransformTool::MOBILE_MODE)
        return;
    TransformToolBase::changeHandlesVisibility(name, show);
    m_showTransformToolLines = show;
    drawTool();
}

void RectangularTransformTool::executeStartInteraction(TransformEvent& event)
{
    TransformToolBase::executeStartInteraction(event);
    if (m_recalculateAspectRatio)
        return;
    const auto* tl = point("tl");
    const auto* tr = point("tr");
    const auto* bl = point("bl");
    // The ratio is width over height at the start, so 200 by 100 gives 2. A zero height gives
    // infinity or NaN, which movedCorner and executeCenteredScale reject before using the ratio.
    if (tl && tr && bl)
        _aspectRatio = std::abs(tr->x - tl->x) / std::abs(bl->y - tl->y);
}

// ---- geometry ----

void RectangularTransformTool::recalculateMatrix()
{
    const auto* tl = point("tl");
    const auto* br = point("br");
    _matrix = Matrix();
    if (!tl || !br || !_transformData || _transformData->rotation == 0)
        return;
    const double cx = (tl->x + br->x) / 2;
    const double cy = (tl->y + br->y) / 2;
    // Moving the centre to the origin and back makes the turn happen about the centre. For corners
    // (0,0) and (100,50) and a rotation of 90, the centre is (50,25), "tl" appears at (75,-25) and
    // "br" at (25,75).
    _matrix.translate(-cx, -cy);
    _matrix.rotate(_transformData->rotation * std::numbers::pi / 180);
    _matrix.translate(cx, cy);
}

void RectangularTransformTool::recalculatePositions(const Point& p1, const Point& p2)
{
    auto* tl = point("tl");
    auto* br = point("br");
    auto* tr = point("tr");
    auto* bl = point("bl");
    if (!tl || !br)
        return;
    // The two points are opposite corners as seen on screen. Their midpoint is the new centre, so
    // undoing the rotation about it gives corners which, turned again, land exactly on the given
    // points; that is how the corner opposite a dragged one stays still. (75,-25) and (25,75) at
    // 90 degrees come back as (0,0) and (100,50).
    Point a = p1, b = p2;
    if (_transformData->rotation != 0) {
        Matrix back;
        foundation::MatrixTransformer::rotateAroundInternalPoint(
            back, (p1.x + p2.x) / 2, (p1.y + p2.y) / 2, _transformData->rotation);
        back.invert();
        a = back.transformPoint(p1);
        b = back.transformPoint(p2);
    }
    tl->x = a.x;
    tl->y = a.y;
    br->x = b.x;
    br->y = b.y;
    if (tr) {
        tr->x = br->x;
        tr->y = tl->y;
    }
    if (bl) {
        bl->x = tl->x;
        bl->y = br->y;
    }
    // Snapping gets the live points, and only after all four corners agree with each other.
    if (gridSnaps()) {
        ControlPointMap corners;
        for (const char* key : {"tl", "br", "tr", "bl"})
            if (auto p = _controlPoints->get(key))
                corners.set(key, p);
        executeResizeSnap(corners);
    }
}

TransformToolBase::Point RectangularTransformTool::getPerpendicularIntersection(
    const Point& a, const Point& b, const Point& p)
{
    // The result is the foot of the perpendicular from p on the line through a and b. Nearly
    // vertical and nearly horizontal lines are answered directly, the first also to keep the slope
    // from dividing by almost zero.
    if (std::abs(b.x - a.x) <= 0.001)
        return {a.x, p.y};
    if (std::abs(b.y - a.y) <= 0.001)
        return {p.x, a.y};
    // For a (0,0), b (10,10) and p (10,0) the slope is 1, x is 10 / 2 = 5 and y is 5.
    const double m = (b.y - a.y) / (b.x - a.x);
    const double x = (m * m * a.x + m * (p.y - a.y) + p.x) / (m * m + 1);
    return {x, a.y + m * (x - a.x)};
}

TransformToolBase::Point RectangularTransformTool::calculateNewPercentPoint(
    const Point& a, const Point& b, const Point& c, double u, double v)
{
    // Steps from a by u along the side to b and by v along the side to c. With a (0,0), b (100,0),
    // c (0,50), u 1.5 and v 2 the point is (150,100). Because it uses the sides themselves, it
    // works for turned boxes too, and negative shares land beyond a.
    return {a.x + u * (b.x - a.x) + v * (c.x - a.x), a.y + u * (b.y - a.y) + v * (c.y - a.y)};
}

double RectangularTransformTool::getAngle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // The angle at the second point is unsigned, from 0 to 180, so the caller must work out the
    // side. An arm of no length has no direction and gives NaN.
    const double ax = x1 - x2, ay = y1 - y2;
    const double bx = x3 - x2, by = y3 - y2;
    const double lengths = std::hypot(ax, ay) * std::hypot(bx, by);
    if (lengths == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    const double cosine = std::clamp((ax * bx + ay * by) / lengths, -1.0, 1.0);
    return std::acos(cosine) * 180 / std::numbers::pi;
}

void RectangularTransformTool::clamp(Point& moving, const ControlPoint& fixed) const
{
    const auto* data = box();
    // Allowed minimums below 2 are raised to 2.
    const double minWidth = std::max(data ? data->allowedMinWidth : 4, 2.0);
    const double minHeight = std::max(data ? data->allowedMinHeight : 4, 2.0);
    const bool mobile = TransformTool::MOBILE_MODE;
    const auto axis = [&](double& m, double f, double minimum) {
        // A coordinate too near the fixed one is pushed out on its own side: with the fixed one at
        // 100 and a minimum of 4, 98 becomes 96, while exactly 100 becomes 104. A point further
        // past the fixed corner is left there, which is how dragging flips a box.
        if (std::abs(f - m) <= minimum)
            m = m < f ? f - minimum : f + minimum;
        if (mobile && std::abs(f - m) >= SCALE_LIMIT)
            m = m < f ? f - SCALE_LIMIT : f + SCALE_LIMIT;
    };
    axis(moving.x, fixed.x, minWidth);
    axis(moving.y, fixed.y, minHeight);
}

TransformToolBase::Point RectangularTransformTool::movedCorner(
    double x, double y, int32_t flags, const ControlPoint& fixed, bool upper) const
{
    Point m = toLocal(Point(x, y));
    // Mobile mode keeps the ratio as if shift were held. A ratio that is zero, negative, infinite
    // or NaN turns the lock off.
    const bool locked = (flags & TransformEvent::SHIFT_FLAG) != 0 || TransformTool::MOBILE_MODE;
    if (locked && _aspectRatio > 0 && std::isfinite(_aspectRatio)) {
        const double s = box() && box()->isFlippedVertically() ? -1 : 1;
        // Height follows from width. With the fixed corner at (100,100), ratio 2 and x at 40, the
        // distance is 30, so an upper corner gets y 70. In a vertically flipped box the sign turns
        // and it gets 130.
        const double dy = s * std::abs(m.x - fixed.x) / _aspectRatio;
        m.y = upper ? fixed.y - dy : fixed.y + dy;
    }
    // The limits come after the ratio and take precedence over it.
    clamp(m, fixed);
    return toScreen(m);
}

TransformToolBase::Point RectangularTransformTool::movedSide(
    double x, double y, const char* a, const char* b, const ControlPoint& fixed) const
{
    // Projecting the pointer on the side through a and b removes the movement across that side, so
    // only one dimension of the box changes.
    Point m = toLocal(getPerpendicularIntersection(screenOf(a), screenOf(b), Point(x, y)));
    clamp(m, fixed);
    return toScreen(m);
}

void RectangularTransformTool::moveTopLeft(double x, double y, int32_t flags)
{
    // The opposite corner is the fixed one. Its screen position is read through the matrix from
    // before the move, so it stays where the user sees it.
    const Point p = movedCorner(x, y, flags, *point("br"), true);
    recalculatePositions(p, screenOf("br"));
}

void RectangularTransformTool::moveBottomRight(double x, double y, int32_t flags)
{
    const Point p = movedCorner(x, y, flags, *point("tl"), false);
    recalculatePositions(screenOf("tl"), p);
}

void RectangularTransformTool::moveTopRight(double x, double y, int32_t flags)
{
    // "bl" stays fixed while neither stored corner does: the foot of the new corner on the left
    // side is the new "tl", and the foot on the bottom side the new "br". With "bl" at (0,100) and
    // the new corner at (80,30) they are (0,30) and (80,100).
    const Point p = movedCorner(x, y, flags, *point("bl"), true);
    const Point bl = screenOf("bl");
    recalculatePositions(
        getPerpendicularIntersection(screenOf("tl"), bl, p), getPerpendicularIntersection(bl, screenOf("br"), p));
}

void RectangularTransformTool::moveBottomLeft(double x, double y, int32_t flags)
{
    // The mirror case of moveTopRight: "tr" is fixed, the foot on the top side gives "tl" and the
    // foot on the right side gives "br".
    const Point p = movedCorner(x, y, flags, *point("tr"), false);
    const Point tr = screenOf("tr");
    recalculatePositions(
        getPerpendicularIntersection(screenOf("tl"), tr, p), getPerpendicularIntersection(tr, screenOf("br"), p));
}

void RectangularTransformTool::moveTopMiddle(double x, double y, int32_t)
{
    // The new "tl" slides along the left side, so the width is kept. The middle handles ignore the
    // flags, and shift does not lock the ratio for them.
    recalculatePositions(movedSide(x, y, "bl", "tl", *point("br")), screenOf("br"));
}

void RectangularTransformTool::moveBottomMiddle(double x, double y, int32_t)
{
    recalculatePositions(screenOf("tl"), movedSide(x, y, "br", "tr", *point("tl")));
}

void RectangularTransformTool::moveLeftMiddle(double x, double y, int32_t)
{
    recalculatePositions(movedSide(x, y, "tl", "tr", *point("br")), screenOf("br"));
}

void RectangularTransformTool::moveRightMiddle(double x, double y, int32_t)
{
    recalculatePositions(screenOf("tl"), movedSide(x, y, "bl", "br", *point("tl")));
}

void RectangularTransformTool::moveRotation(double x, double y, TransformInfo& info, TransformEvent& event)
{
    const auto* tl = point("tl");
    const auto* br = point("br");
    // The box turns about this centre, so it is the same point in local and screen coordinates and
    // can be compared with the pointer directly.
    const Point c((tl->x + br->x) / 2, (tl->y + br->y) / 2);
    const bool shift = (event.controlFlags & TransformEvent::SHIFT_FLAG) != 0;
    double angle;
    if (event.moveEventProxy && !std::isnan(event.moveEventProxy->rotation)) {
        angle = event.moveEventProxy->rotation;
        if (shift)
            angle = executeAngleSnap(angle);
    } else {
        const double distance = box() ? box()->rotationControlDistance : 22;
        // The angle is measured from where the handle sits without rotation, straight above the
        // centre, or below it when the box is flipped.
        const double handleY = tl->y < br->y ? tl->y - distance : tl->y + distance;
        angle = getAngle(c.x, handleY, c.x, c.y, x, y);
        // No direction on the centre itself: the rotation stays.
        if (std::isnan(angle)) {
            info.dRotation = _transformData->rotation - _startRotationAngle;
            return;
        }
        if (shift)
            angle = executeAngleSnap(angle);
        // getAngle cannot tell left from right. A pointer level with the centre gives 90 on either
        // side; on the left it becomes 270. Snapping has already run on the unsigned angle, so it
        // acts alike on both sides.
        if (x < c.x)
            angle = 360 - angle;
        // From a handle below the centre the same turn runs the other way, hence the change of
        // sign.
        if (box() && box()->isFlippedVertically())
            angle = -angle;
    }
    _transformData->rotation = angle;
    // The change counts from the start of the gesture, not from the previous move. A turn from 30
    // to 75 reports 45, and executeInteraction on a tool that started at 10 makes it 55.
    info.dRotation = angle - _startRotationAngle;
}

void RectangularTransformTool::updateAutoControlPoints()
{
    auto* tl = point("tl");
    auto* br = point("br");
    auto* tr = point("tr");
    auto* bl = point("bl");
    // All values below are in unrotated coordinates and follow from the corners, which must be set
    // first.
    if (!tl || !br || !tr || !bl)
        return;
    if (auto* tm = point("tm")) {
        tm->x = tl->x + (tr->x - tl->x) / 2;
        tm->y = tl->y;
    }
    if (auto* bm = point("bm")) {
        bm->x = bl->x + (br->x - bl->x) / 2;
        bm->y = bl->y;
    }
    if (auto* lm = point("lm")) {
        lm->x = tl->x;
        lm->y = tl->y + (bl->y - tl->y) / 2;
    }
    if (auto* rm = point("rm")) {
        rm->x = tr->x;
        rm->y = tr->y + (br->y - tr->y) / 2;
    }
    if (auto* rt = point("rt")) {
        const double distance = box() ? box()->rotationControlDistance : 22;
        rt->x = tl->x + (tr->x - tl->x) / 2;
        // The same side and distance as in the data's constructor, so the handle does not jump
        // when it is placed again.
        rt->y = tl->y < br->y ? tl->y - distance : tl->y + distance;
    }
    if (!m_hasProportional)
        return;
    const Point* sTL = startLocation("tl");
    const Point* sBR = startLocation("br");
    if (!sTL || !sBR)
        return;
    const double spanX = sBR->x - sTL->x;
    const double spanY = sBR->y - sTL->y;
    for (const auto& [name, p] : *_controlPoints) {
        if (p->behaviorType != HandleBehavoirType::PROPORTIONAL)
            continue;
        const Point* s = startLocation(name);
        if (!s)
            continue;
        // The point keeps its share of the start box: 25 into a span of 100 is 0.25, so a box now
        // 200 wide puts it at 50 from "tl". A span of zero gives the share 0, on the "tl" side.
        const double fx = spanX != 0 ? (s->x - sTL->x) / spanX : 0;
        const double fy = spanY != 0 ? (s->y - sTL->y) / spanY : 0;
        p->x = tl->x + fx * (br->x - tl->x);
        p->y = tl->y + fy * (br->y - tl->y);
    }
}

bool RectangularTransformTool::pinchFactor(const TransformEvent& event, double& factor)
{
    // NaN or 0 means that the event carries no scale. The factor is then left unwritten, so
    // callers set it beforehand.
    if (!event.moveEventProxy || std::isnan(event.moveEventProxy->scaleX) || event.moveEventProxy->scaleX == 0)
        return false;
    factor = event.moveEventProxy->scaleX;
    return true;
}

bool RectangularTransformTool::moveByKey(const std::string& key, double x, double y, int32_t flags)
{
    if (key == "tl")
        moveTopLeft(x, y, flags);
    else if (key == "br")
        moveBottomRight(x, y, flags);
    else if (key == "tr")
        moveTopRight(x, y, flags);
    else if (key == "bl")
        moveBottomLeft(x, y, flags);
    else if (key == "tm")
        moveTopMiddle(x, y, flags);
    else if (key == "bm")
        moveBottomMiddle(x, y, flags);
    else if (key == "lm")
        moveLeftMiddle(x, y, flags);
    else if (key == "rm")
        moveRightMiddle(x, y, flags);
    else
        return false;
    // False tells updateHandles that the key is neither a corner nor a middle, so the point is
    // moved on its own.
    return true;
}

std::optional<TransformInfo> RectangularTransformTool::updateHandles(TransformEvent& event)
{
    // The base class goes first; when it returns a record, the event is dealt with and no corner
    // is moved here.
    if (auto record = TransformToolBase::updateHandles(event))
        return record;
    if (!event.sourceControl)
        return std::nullopt;
    const Point* sTL = startLocation("tl");
    const Point* sBR = startLocation("br");
    // Without the start corners no ratio can be formed, so nothing is moved at all.
    if (!sTL || !sBR || !startLocation("tr") || !startLocation("bl"))
        return std::nullopt;
    if (std::isnan(event.x) || std::isnan(event.y))
        return std::nullopt;
    const std::string key = event.sourceControl->type;
    TransformInfo info;
    bool freePoint = false;
    double factor = 0;
    if (key == "tl" && pinchFactor(event, factor)) {
        executeCenteredScale(event);
    } else if (key == "rt") {
        moveRotation(event.x, event.y, info, event);
    } else if (!moveByKey(key, event.x, event.y, event.controlFlags)) {
        freePoint = true;
        // A free point is stored unrotated like the others, so the pointer is turned back first.
        // The corners stay, and the record then carries neither ratios nor an angle.
        const Point local = toLocal(Point(event.x, event.y));
        event.sourceControl->x = local.x;
        event.sourceControl->y = local.y;
    }
    if (!freePoint) {
        if (key != "rt") {
            const auto* tl = point("tl");
            const auto* br = point("br");
            const double spanX = sBR->x - sTL->x;
            const double spanY = sBR->y - sTL->y;
            // The ratio compares signed spans: growing from 100 to 150 reports 1.5, and dragging
            // past the opposite corner reports a negative value that carries the flip to other
            // tools. A start span of zero reports 1, meaning no change.
            info.percentX = spanX != 0 ? (br->x - tl->x) / spanX : 1;
            info.percentY = spanY != 0 ? (br->y - tl->y) / spanY : 1;
        }
        // The matrix has to be rebuilt from the moved corners before the handles are placed, as
        // the centre may have shifted.
        updateAutoControlPoints();
        recalculateMatrix();
    }
    updateTransformHandlesPosition();
    if (auto object = transformable())
        object->setTransformData(_transformData);
    updateTransformInfoBubbleData(key == "rt" ? TransformToolConstants::ROTATING : TransformToolConstants::RESIZING);
    return info;
}

void RectangularTransformTool::moveHandle(TransformEvent& event)
{
    if (TransformToolBase::updateHandles(event))
        return;
    if (!event.sourceControl || !startLocation("tl") || !startLocation("br"))
        return;
    // The result is ignored: for "rt" or a free point nothing moves. The caller refreshes the
    // derived points and the matrix.
    moveByKey(event.sourceControl->type, event.x, event.y, event.controlFlags);
}

void RectangularTransformTool::executeInteraction(TransformEvent& event)
{
    if (!event.transformInfo || !_controlPoints)
        return;
    const auto& info = *event.transformInfo;
    if (info.type == TransformInfo::MOVE_HANDLE) {
        moveHandle(event);
    } else {
        const std::string key = event.sourceControl ? event.sourceControl->type : std::string();
        if (key == "rt") {
            if (!hasBit(Options::SHOW_ROTATION) || !info.dRotation)
                return;
            // Starting from the angle at the beginning of the gesture keeps repeated records from
            // adding up.
            _transformData->rotation = _startRotationAngle + *info.dRotation;
        } else {
            if (!info.percentX || !info.percentY || !_startMatrix)
                return;
            const Point* tl0 = startLocation("tl");
            const Point* tr0 = startLocation("tr");
            const Point* bl0 = startLocation("bl");
            const Point* br0 = startLocation("br");
            if (!tl0 || !tr0 || !bl0 || !br0)
                return;
            const double p = *info.percentX;
            const double q = *info.percentY;
            // The start corners are taken to the screen with the start matrix, because the current
            // one already reflects earlier steps of the gesture. Ratios then apply to this tool's
            // own size: 1.5 makes a box that started 80 wide 120 wide.
            const Point sTL = _startMatrix->transformPoint(*tl0);
            const Point sTR = _startMatrix->transformPoint(*tr0);
            const Point sBL = _startMatrix->transformPoint(*bl0);
            const Point sBR = _startMatrix->transformPoint(*br0);
            double factor = 0;
            // "tl" stays in place. A middle handle needs no case of its own, since its unchanged
            // dimension arrives as the ratio 1.
            if (key == "br" || key == "rm" || key == "bm") {
                recalculatePositions(sTL, calculateNewPercentPoint(sTL, sTR, sBL, p, q));
            } else if (key == "tl" || key == "lm" || key == "tm") {
                // Here "br" is the origin, so the sides run from it to "bl" and "tr". A pinch
                // scales about the centre instead and does not use the ratios.
                if (pinchFactor(event, factor))
                    executeCenteredScale(event);
                else
                    recalculatePositions(calculateNewPercentPoint(sBR, sBL, sTR, p, q), sBR);
            } else if (key == "tr") {
                // Seen from "bl" the first side is the vertical one, so the height ratio q comes
                // before p. The feet on the left and bottom sides are then the new "tl" and "br".
                const Point tr = calculateNewPercentPoint(sBL, sTL, sBR, q, p);
                recalculatePositions(
                    getPerpendicularIntersection(sBL, sTL, tr), getPerpendicularIntersection(sBL, sBR, tr));
            } else if (key == "bl") {
                // The same exchange of p and q, seen from "tr", whose first side runs down to
                // "br".
                const Point bl = calculateNewPercentPoint(sTR, sBR, sTL, q, p);
                recalculatePositions(
                    getPerpendicularIntersection(sTR, sTL, bl), getPerpendicularIntersection(sTR, sBR, bl));
            } else {
                return;
            }
        }
    }
    // Records that lack the values they need have returned by now. The object gets the data last,
    // when points and matrix agree.
    updateAutoControlPoints();
    recalculateMatrix();
    updateTransformHandlesPosition();
    if (auto object = transformable())
        object->setTransformData(_transformData);
}

void RectangularTransformTool::executeCenteredScale(TransformEvent& event)
{
    double f = 1;
    pinchFactor(event, f);
    const auto* tl = point("tl");
    const auto* br = point("br");
    // An unchanged factor still passes the corners through recalculatePositions, so grid snapping
    // applies to them.
    if (f == 1) {
        recalculatePositions(screenOf("tl"), screenOf("br"));
        return;
    }
    const double left = std::min(tl->x, br->x), right = std::max(tl->x, br->x);
    const double top = std::min(tl->y, br->y), bottom = std::max(tl->y, br->y);
    const double w = right - left, h = bottom - top;
    // Without a usable stored ratio the current shape supplies one; a box without width or height
    // has none and is not scaled.
    double ratio = _aspectRatio;
    if (!(ratio > 0) || !std::isfinite(ratio))
        ratio = h != 0 ? w / h : 0;
    if (!(ratio > 0) || !std::isfinite(ratio))
        return;
    const auto* data = box();
    const double minWidth = data ? data->allowedMinWidth : 4;
    const double minHeight = data ? data->allowedMinHeight : 4;
    // The factor applies to the corners as they stand, not to their start locations. A box of 100
    // by 50 with ratio 2 and factor 1.5 becomes 150 by 75.
    double W = w * f;
    double H = W / ratio;
    if (W <= minWidth) {
        W = minWidth;
        H = W / ratio;
    } else if (H <= minHeight) {
        // The side that meets its limit is set and the other follows by the ratio: with ratio 4
        // and a minimum height of 4, 12 by 3 becomes 16 by 4.
        H = minHeight;
        W = H * ratio;
    }
    // This cap holds in every mode, whereas clamp applies it only in mobile mode.
    if (W >= SCALE_LIMIT) {
        W = SCALE_LIMIT;
        H = W / ratio;
    } else if (H >= SCALE_LIMIT) {
        H = SCALE_LIMIT;
        W = H * ratio;
    }
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    Point p1(cx - W / 2, cy - H / 2), p2(cx + W / 2, cy + H / 2);
    // The sizes were worked out on an upright box, so the flips have to be put back by swapping.
    // The data still holds the old corners here and can be asked for them.
    if (data && data->isFlippedHorizontally())
        std::swap(p1.x, p2.x);
    if (data && data->isFlippedVertically())
        std::swap(p1.y, p2.y);
    recalculatePositions(toScreen(p1), toScreen(p2));
}

std::vector<RectangularTransformTool::Side> RectangularTransformTool::getAngleOrderedSides() const
{
    // Directions are in radians on the screen, where y grows downwards. For an upright, unflipped
    // box "brtr" points up at -pi/2, "blbr" right at 0 and "tlbl" down at pi/2; a rotation shifts
    // them all.
    const auto direction = [&](const char* from, const char* to) {
        const Point a = screenOf(from), b = screenOf(to);
        return std::atan2(b.y - a.y, b.x - a.x);
    };
    std::vector<Side> sides{{"brtr", direction("br", "tr")}, {"trtl", direction("tr", "tl")},
        {"tlbl", direction("tl", "bl")}, {"blbr", direction("bl", "br")}};
    std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) { return a.side < b.side; });
    return sides;
}

// ---- drawing ----

void RectangularTransformTool::drawTool()
{
    TransformToolBase::drawTool();
    const auto* tl = point("tl");
    const auto* br = point("br");
    if (!m_outline || !tl || !br || !point("tr") || !point("bl"))
        return;
    m_outline->setVisible(m_showTransformToolLines);
    if (!m_showTransformToolLines)
        return;
    const Point a = screenOf("tl");
    OutlineShape shape;
    // Corners are kept relative to "tl" on screen. Moving the box then changes only the position
    // of the outline, the shape compares equal and nothing is drawn again.
    shape.b = screenOf("tr").subtract(a);
    shape.c = screenOf("br").subtract(a);
    shape.d = screenOf("bl").subtract(a);
    shape.color = tl->shapeBorderColor;
    shape.stem = hasBit(Options::SHOW_ROTATION);
    if (shape.stem) {
        // hasBit is true only when there is data, so box() cannot be null here.
        const double distance = box()->rotationControlDistance;
        const double midX = tl->x + (br->x - tl->x) / 2;
        shape.stemFrom = toScreen(Point(midX, tl->y)).subtract(a);
        shape.stemTo = toScreen(Point(midX, tl->y < br->y ? tl->y - distance : tl->y + distance)).subtract(a);
    }
    m_outline->setX(a.x);
    m_outline->setY(a.y);
    if (m_outlineDrawn == shape)
        return;
    m_outlineDrawn = shape;
    // Boxes of one size and turn share one drawing of their outline.
    static std::string key;
    // The static buffer is refilled on each call and keeps its capacity between them, which saves
    // allocations.
    key.assign("outline");
    // Each value that the drawing below uses has to be part of the key; otherwise boxes that look
    // different would share one drawing.
    for (const double v : {shape.b.x, shape.b.y, shape.c.x, shape.c.y, shape.d.x, shape.d.y, double(shape.color),
             double(shape.stem), shape.stemFrom.x, shape.stemFrom.y, shape.stemTo.x, shape.stemTo.y})
        Utils::SharedDrawing::addTo(key, v);
    m_outline->show(key, [&shape](platform::display::Graphics& g) {
        // The origin is the "tl" corner, as the outline was placed there above.
        g.lineStyle(1, shape.color);
        g.moveTo(0, 0);
        g.lineTo(shape.b.x, shape.b.y);
        g.lineTo(shape.c.x, shape.c.y);
        g.lineTo(shape.d.x, shape.d.y);
        g.lineTo(0, 0);
        if (shape.stem) {
            g.moveTo(shape.stemFrom.x, shape.stemFrom.y);
            g.lineTo(shape.stemTo.x, shape.stemTo.y);
        }
    });
}

void RectangularTransformTool::drawFocus(bool isFocused)
{
    TransformToolBase::drawFocus(isFocused);
    if (isFocused)
        return;
    if (auto* manager = platform::ui::FocusManager::getFocusManager(this))
        if (manager->focusIndicator())
            manager->focusIndicator()->setRotation(0);
}

void RectangularTransformTool::adjustFocusRect()
{
    auto* manager = platform::ui::FocusManager::getFocusManager(this);
    const auto* tl = point("tl");
    const auto* br = point("br");
    if (!manager || !tl || !br || std::isnan(width()) || std::isnan(height()))
        return;
    const auto style = platform::ui::FocusManager::frameStyle(*this);
    const double t = style.thickness;
    // The frame surrounds the unrotated box with one thickness on each side: width 100 and
    // thickness 2 give 104.
    const Rectangle frame(std::min(tl->x, br->x) - t, std::min(tl->y, br->y) - t, std::abs(br->x - tl->x) + 2 * t,
        std::abs(br->y - tl->y) + 2 * t);
    manager->drawFocusFrame(std::static_pointer_cast<platform::display::DisplayObjectContainer>(shared_from_this()),
        frame, style);
    if (auto indicator = manager->focusIndicator()) {
        auto m = indicator->matrix();
        // Its middle coincides with that of the box, so turning the indicator about its own middle
        // lines it up with the turned box. The corners are therefore not sent through _matrix
        // before.
        foundation::MatrixTransformer::rotateAroundInternalPoint(
            m, frame.width / 2, frame.height / 2, _transformData->rotation);
        indicator->setMatrix(m);
    }
}

}  // namespace TransformTool::Types
