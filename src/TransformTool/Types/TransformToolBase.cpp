/*
 * Binds the control points of one transformable object to draggable handles and turns pointer
 * gestures into new point positions. Until a real handle is needed, the handles are painted as one
 * shared drawing; makeHandles then swaps that drawing for live display objects. Whatever moves the
 * points ends in updateAfterExecution, which places the handles again and gives the transform data
 * back to the object. Gestures work from start locations recorded when they begin, so recording
 * has to come before any move and clearing after the last one. Cursor sectors, the info bubble and
 * grid snapping all read the same control points and the rotation held in the transform data.
 */
#include "TransformTool/Types/TransformToolBase.h"

#include "TransformTool/HandleBehavoirType.h"
#include "TransformTool/HandleShapeType.h"
#include "TransformTool/Handles/TransformHandle.h"
#include "TransformTool/TransformTool.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/Types/TransformInfoBubble.h"
#include "TransformTool/Types/TransformToolConstants.h"
#include "TransformTool/Utils/MathUtils.h"
#include "TransformTool/Utils/SharedDrawing.h"
#include "foundation/MatrixTransformer.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/StyleManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace TransformTool::Types {

using Events::TransformEvent;
using Events::TransformInfo;
using foundation::MatrixTransformer;
using Handles::TransformHandle;
using platform::display::PointerEvent;

namespace {

// One set of cursor images serves every tool in the process. Index 0 stays empty because cursor
// numbers run from 1 to 8.
struct CursorImages {
    bool read = false;
    std::array<std::shared_ptr<platform::ui::ClassFactory>, 9> images;
};

CursorImages& cursorImages()
{
    static CursorImages images;
    return images;
}

double normalizedDegrees(double angle)
{
    // std::fmod keeps the sign of its first argument, so -90 stays -90 and is lifted to 270, while
    // 450 becomes 90.
    double out = std::fmod(angle, 360.0);
    if (out < 0)
        out += 360;
    // A tiny negative remainder plus 360 can round to exactly 360, which would fall outside the
    // half-open range from 0 to 360 that callers compare against.
    return out >= 360 ? 0 : out;
}

bool isRotationOrTail(const std::string& name)
{
    return name == "rt" || name == "cog";
}

// Differences of handle positions below this are rounding in the sums of a move.
constexpr double SAME_POSITION = 1e-9;

// A handle's placement in the frame whose origin is at `origin`.
platform::display::geom::Matrix inFrame(
    platform::display::geom::Matrix placement, const platform::display::geom::Point& origin)
{
    // Only the translation changes. The turn stays as it is, so two placements can be compared or
    // drawn relative to a common origin.
    placement.tx -= origin.x;
    placement.ty -= origin.y;
    return placement;
}

}  // namespace

void TransformToolBase::initializeCursors()
{
    static const std::array<const char*, 9> names{"", "imgRotationIcon", "imgResizeNVorSE", "imgResizeNEorSV",
        "imgResizeNorS", "imgResizeVorE", "imgDuringTransformation", "imgDuringRotation", "imgMoveBar"};
    auto& images = cursorImages();
    // Set before the style is looked up, so a missing style declaration leaves null images behind
    // and cursorImage does not search again on each call.
    images.read = true;
    auto style = platform::ui::StyleManager::instance().getStyleDeclaration(STYLE_NAME);
    for (std::size_t i = 1; i < names.size(); ++i)
        images.images[i] = style ? style->getStyle(names[i]).classFactory() : nullptr;
}

std::shared_ptr<platform::ui::ClassFactory> TransformToolBase::cursorImage(int cursor)
{
    if (!cursorImages().read)
        initializeCursors();
    // The range check protects the array index; setCursor in turn relies on a non-null image
    // meaning that the number is a valid index.
    if (cursor < 1 || cursor > 8)
        return nullptr;
    return cursorImages().images[static_cast<std::size_t>(cursor)];
}

TransformToolBase::TransformToolBase(bool mouseFocusEnabled) : FocusableComponent(mouseFocusEnabled)
{
    // (-1, -1) marks an offset that has not been measured yet; setCursor replaces it the first
    // time that cursor is shown.
    _cursorOffsets.fill(Point(-1, -1));
}

TransformToolBase::~TransformToolBase()
{
    // The stage and the handles are shared objects that may outlive the tool, and their listeners
    // carry a raw pointer to it. Both sets of listeners have to go before the tool does.
    stopFollowingStage();
    for (const auto& slot : _handleMap)
        if (slot.handle)
            listenToHandle(*slot.handle, false);
}

void TransformToolBase::listenToHandle(TransformHandle& handle, bool listen)
{
    // The removals mirror the additions below one for one. A listener added to one list and not to
    // the other would stay on a handle after the tool has let go of it.
    if (!listen) {
        handle.removeEventListener(TransformEvent::ON_INTERACTION_START, this, &TransformToolBase::onHandleStart);
        handle.removeEventListener(TransformEvent::ON_INTERACTION, this, &TransformToolBase::onHandleMove);
        handle.removeEventListener(TransformEvent::ON_INTERACTION_END, this, &TransformToolBase::onHandleEnd);
        handle.removeEventListener(PointerEvent::POINTER_ENTER, this, &TransformToolBase::onHandleOver);
        handle.removeEventListener(PointerEvent::POINTER_LEAVE, this, &TransformToolBase::onHandleOut);
        return;
    }
    handle.addEventListener(TransformEvent::ON_INTERACTION_START, this, &TransformToolBase::onHandleStart);
    handle.addEventListener(TransformEvent::ON_INTERACTION, this, &TransformToolBase::onHandleMove);
    handle.addEventListener(TransformEvent::ON_INTERACTION_END, this, &TransformToolBase::onHandleEnd);
    handle.addEventListener(PointerEvent::POINTER_ENTER, this, &TransformToolBase::onHandleOver);
    handle.addEventListener(PointerEvent::POINTER_LEAVE, this, &TransformToolBase::onHandleOut);
}

bool TransformToolBase::dropBeforeFirstEvent()
{
    // The answer is taken before the call is cleared, so the caller learns whether a call was
    // still pending. A call dropped here does not run.
    const bool waiting = static_cast<bool>(m_beforeFirstEvent);
    m_beforeFirstEvent = nullptr;
    return waiting;
}

bool TransformToolBase::dispatchEvent(platform::core::EventPtr event)
{
    const auto& type = event->type();
    if (m_beforeFirstEvent
        && (type == TransformEvent::ON_INTERACTION || type == TransformEvent::ON_INTERACTION_START
            || type == TransformEvent::ON_INTERACTION_END || type == ON_OVER || type == ON_OUT)) {
        // Moved out and cleared before it runs, so the call happens once even if it dispatches one
        // of these events itself. Other event types, such as a property change, leave it waiting.
        const auto call = std::move(m_beforeFirstEvent);
        m_beforeFirstEvent = nullptr;
        call();
    }
    return FocusableComponent::dispatchEvent(std::move(event));
}

bool TransformToolBase::mobileMode()
{
    return TransformTool::MOBILE_MODE;
}

// ---- handles ----

void TransformToolBase::setTransformable(const ITransformablePtr& object)
{
    // The object is held weakly, so the tool does not keep it alive. Passing null only ends the
    // link: the handles and points made for the former object stay as they are.
    _transformable = object;
    if (!object)
        return;
    createTransformHandles();
    updateTransformHandlesPosition();
}

void TransformToolBase::createTransformHandles()
{
    // Needs a live object, since the result of the lock is used without a check; setTransformable
    // calls this while it still holds the object.
    auto object = _transformable.lock();
    _transformData = object->transformData();
    _controlPoints = _transformData->controlPoints;
    // The snap copies were cloned from the previous points. Dropping them makes
    // snapableControlPoints build new ones on the next request.
    _snapableControlPoints.reset();
    for (const auto& slot : _handleMap) {
        if (!slot.handle)
            continue;
        listenToHandle(*slot.handle, false);
        if (slot.handle->parent() == this)
            removeChild(slot.handle);
    }
    // The slots and the raw pointers in _pointsWithoutHandle belong to the previous set of points,
    // so both lists are emptied before the new points are walked.
    _handleMap.clear();
    _pointsWithoutHandle.clear();
    // NaN compares unequal to every number, so the next placement sets the full matrix of each
    // handle and does not take the shortcut that sets x and y alone.
    _placedRotation = std::numeric_limits<double>::quiet_NaN();
    _transformHandle = nullptr;
    m_handlesMade = false;
    m_frameDrawn.clear();
    // Styled handles show images, which the frame cannot draw.
    const auto style = platform::ui::StyleManager::instance().getStyleDeclaration(TransformHandle::STYLE_NAME);
    bool styled = false;
    _handleMap.reserve(_controlPoints->size());
    for (const auto& [name, point] : *_controlPoints) {
        // A point without a handle is still remembered, because updateTransformHandlesPosition
        // counts it in the hit extent.
        if (!isHandleVisible(name)) {
            _pointsWithoutHandle.push_back(point.get());
            continue;
        }
        // The type repeats the point's name in the map. The cursor choice and the hiding of
        // handles later recognise a point by this type alone.
        point->type = name;
        if (name == "start")
            _wichTypeOfTool = true;
        else if (name == "tm")
            _wichTypeOfTool = false;
        styled = styled || (style && style->getStyle(name + "_up").classFactory());
        _handleMap.push_back({name, point, nullptr, Matrix()});
    }
    // The drawing object is kept between calls and only emptied, so it is created once per tool.
    if (!m_handleFrame)
        m_handleFrame = std::make_shared<Utils::SharedDrawing>();
    m_handleFrame->clear();
    addChild(m_handleFrame);
    // Handles that listen to the stage from the start, take part in the tab order or hide one by one are
    // made at once; the others when the pointer or a caller first reaches them.
    const bool snapAtCreation = m_snapToGridWhenIsCreated && _gridModel && _gridModel->snapToGrid();
    // Handles made here still have the default placement in their slots. They get their real one
    // from updateTransformHandlesPosition, which setTransformable calls next.
    if (snapAtCreation || styled || _isAccessibilityEnabled || mobileMode())
        makeHandles(snapAtCreation);
    // The cursor sectors are worked out when the pointer first comes over a handle, or before the points
    // first move.
    if (!_wichTypeOfTool) {
        // This also reaches the points without a handle, which the loop above left before setting
        // their type.
        for (const auto& [name, point] : *_controlPoints)
            point->type = name;
        m_sectorsDue = true;
    }
}

void TransformToolBase::makeHandles(bool snapAtCreation)
{
    if (m_handlesMade)
        return;
    // Set before any child is added or removed, so a call that comes back here during that work
    // returns at once and no second set of handles is made.
    m_handlesMade = true;
    // A cleaned tool makes its handles off the display list, as its old ones are.
    const bool shown = m_handleFrame && m_handleFrame->parent() == this;
    // The frame and the handles show the same thing, so the drawing leaves the display list before
    // the handles enter it.
    if (shown)
        removeChild(m_handleFrame);
    m_frameDrawn.clear();
    for (auto& slot : _handleMap) {
        auto handle = std::make_shared<TransformHandle>(slot.point);
        handle->setTabFocusEnabled(_isAccessibilityEnabled);
        handle->setTabIndex(slot.point->tabIndex);
        handle->setMouseFocusEnabled(mouseFocusEnabled());
        // The handle takes over the placement that the frame was drawn with, so the swap does not
        // shift anything on screen. It also lets later updates at an unchanged rotation set only x
        // and y.
        handle->setMatrix(slot.placement);
        listenToHandle(*handle, true);
        if (shown)
            addChild(handle);
        if (snapAtCreation)
            handle->setSnapToGridWhenIsCreated(true);
        slot.handle = std::move(handle);
    }
}

void TransformToolBase::drawHandleFrame()
{
    // Once live handles exist they show themselves, and the frame is no longer drawn.
    if (m_handlesMade || !m_handleFrame)
        return;
    if (_handleMap.empty()) {
        m_handleFrame->clear();
        m_frameDrawn.clear();
        return;
    }
    // The frame sits at the first handle and everything in it is stored relative to that. Dragging
    // the whole object by 12 pixels therefore only changes the frame's x and y: the relative
    // placements stay equal and no redraw is needed.
    const Point origin(_handleMap.front().placement.tx, _handleMap.front().placement.ty);
    m_handleFrame->setX(origin.x);
    m_handleFrame->setY(origin.y);
    bool same = m_frameDrawn.size() == _handleMap.size();
    for (std::size_t i = 0; same && i < _handleMap.size(); ++i) {
        const Matrix m = inFrame(_handleMap[i].placement, origin);
        const Matrix& drawn = m_frameDrawn[i];
        // The turn is compared exactly, but the positions with a tolerance, because subtracting
        // the origin after a move can leave a different last digit.
        same = m.a == drawn.a && m.b == drawn.b && m.c == drawn.c && m.d == drawn.d
            && std::abs(m.tx - drawn.tx) < SAME_POSITION && std::abs(m.ty - drawn.ty) < SAME_POSITION;
    }
    if (same)
        return;
    // The drawing waits for the layout pass, so that the steps of a gesture within one frame draw once.
    m_frameStale = true;
    invalidateDisplayList();
}

void TransformToolBase::redrawHandleFrame()
{
    if (!m_frameStale)
        return;
    m_frameStale = false;
    // Checked again because the handles may have been made, or the slots emptied, between the
    // request and this layout pass.
    if (m_handlesMade || !m_handleFrame || _handleMap.empty())
        return;
    // drawHandles reads m_frameDrawn, so it has to be filled for the current slots before show is
    // given the drawing function.
    const Point origin(m_handleFrame->x(), m_handleFrame->y());
    m_frameDrawn.clear();
    m_frameDrawn.reserve(_handleMap.size());
    for (const auto& slot : _handleMap)
        m_frameDrawn.push_back(inFrame(slot.placement, origin));
    // Frames of the same looks at the same places relative to the first draw alike, and share one drawing.
    // The key is written into one buffer for all tools.
    static std::string key;
    // assign and the appends reuse the buffer's capacity. Being static, the buffer is shared by
    // all tools, so this must run on one thread only.
    key.assign("handles");
    for (std::size_t i = 0; i < _handleMap.size(); ++i) {
        const ControlPoint& p = *_handleMap[i].point;
        const Matrix& m = m_frameDrawn[i];
        key += p.shapeType;
        // The zero byte ends the shape name, and the number of fill colours is written ahead of
        // the colours themselves. Without these two, different lists of looks could run together
        // into the same key.
        key += '\0';
        for (const double v : {p.shapeSize, double(p.shapeBorderColor), double(p.shapeFillColors.size()), m.a, m.b,
                 m.c, m.d, m.tx, m.ty})
            Utils::SharedDrawing::addTo(key, v);
        for (const uint32_t color : p.shapeFillColors)
            Utils::SharedDrawing::addTo(key, color);
    }
    m_handleFrame->show(key, [this](platform::display::Graphics& g) { drawHandles(g); });
}

void TransformToolBase::drawHandles(platform::display::Graphics& g) const
{
    const std::size_t n = _handleMap.size();
    const auto look = [&](std::size_t i) -> const ControlPoint& { return *_handleMap[i].point; };
    // Handles apart from one another paint alike in any order, so those whose fills match share one fill.
    // How far a handle paints from its centre, its outline and a pixel of smoothing included.
    const auto reach = [&](std::size_t i) {
        const ControlPoint& p = look(i);
        // A rectangle reaches as far as its corner, other shapes as far as half their size. With
        // size 10 that is about 8.07 for a rectangle and 6 otherwise.
        return p.shapeSize / 2 * (p.shapeType == HandleShapeType::RECTANGLE ? std::numbers::sqrt2 : 1) + 1;
    };
    const auto centre = [&](std::size_t i) {
        const double half = look(i).shapeSize / 2;
        // Half the size along both axes is the handle's own centre, so the matrix maps it to the
        // centre within the frame whatever the rotation.
        return m_frameDrawn[i].transformPoint(Point(half, half));
    };
    bool apart = true;
    for (std::size_t i = 0; apart && i < n; ++i)
        for (std::size_t j = i + 1; apart && j < n; ++j) {
            const Point a = centre(i), b = centre(j);
            const double r = reach(i) + reach(j);
            // Squared distances avoid a root. Two rectangles of size 10 count as apart once their
            // centres are more than about 16.14 from each other. A single overlapping pair turns
            // grouping off for the whole set, which keeps the painting order.
            apart = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) > r * r;
        }
    // A gradient runs down the handle: handles turned alike, at one height along it, share it.
    const auto fillsMatch = [&](std::size_t i, std::size_t j) {
        const ControlPoint& p = look(i);
        const ControlPoint& q = look(j);
        const Matrix& m = m_frameDrawn[i];
        const Matrix& k = m_frameDrawn[j];
        if (p.shapeFillColors.empty() || p.shapeFillColors != q.shapeFillColors || p.shapeType != q.shapeType
            || p.shapeSize != q.shapeSize || p.shapeBorderColor != q.shapeBorderColor || m.a != k.a || m.b != k.b
            || m.c != k.c || m.d != k.d)
            return false;
        // This is the difference of the two positions measured along the handle's own vertical
        // axis. Unturned, c is 0 and d is 1, so it is simply the difference in ty: handles in one
        // row can share a gradient, those in one column cannot.
        const double along = (m.c * m.tx + m.d * m.ty) - (k.c * k.tx + k.d * k.ty);
        return p.shapeFillColors.size() == 1 || std::abs(along) < SAME_POSITION;
    };
    // Marks handles already painted as part of an earlier group, so each one is painted once.
    std::vector<bool> drawn(n, false);
    const ControlPoint* previous = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        if (drawn[i])
            continue;
        const ControlPoint& point = look(i);
        const double size = point.shapeSize;
        // A filled handle ends its lines with its fill, so the next one may go on with the same line style.
        const bool withLine
            = !previous || previous->shapeFillColors.empty() || previous->shapeBorderColor != point.shapeBorderColor;
        // The style is opened once for the group and takes its matrix from handle i. That is valid
        // for the others because fillsMatch compared size, shape, colours and turn first.
        TransformHandle::beginLook(g, point, size, size, &m_frameDrawn[i], withLine);
        for (std::size_t j = i; j < n; ++j)
            if (j == i || (apart && !drawn[j] && fillsMatch(i, j))) {
                TransformHandle::drawShape(g, look(j), size, size, &m_frameDrawn[j]);
                drawn[j] = true;
            }
        TransformHandle::endLook(g, point);
        previous = &point;
    }
}

bool TransformToolBase::nearAFramedHandle(double x, double y) const
{
    for (const auto& slot : _handleMap) {
        const double size = slot.point->shapeSize;
        // The handle's box turns about its centre; its outline reaches half a pixel beyond.
        const Point c = slot.placement.transformPoint(Point(size / 2, size / 2));
        // A circle round the centre covers the box at any rotation, so the turn need not be
        // undone. For size 10 the radius is about 8.07. Points just outside the shape are accepted
        // too, which merely makes the handles a little early.
        const double reach = size * std::numbers::sqrt2 / 2 + 1;
        if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= reach * reach)
            return true;
    }
    return false;
}

void TransformToolBase::updateTransformHandlesPosition()
{
    // The cosine and sine are worked out once, since all handles turn by the same angle. At
    // rotation 0 the exact values 1 and 0 are kept.
    const double rotation = _transformData ? _transformData->rotation : 0;
    double cosine = 1, sine = 0;
    if (rotation != 0) {
        cosine = std::cos(rotation * std::numbers::pi / 180);
        sine = std::sin(rotation * std::numbers::pi / 180);
    }
    // What the tool draws lies within its points as drawn, grown by the largest handle reach.
    double reach = Handles::TransformHandle::IMAGE_SIZE * std::numbers::sqrt2 / 2;
    // The infinities are inverted on purpose: the first point replaces all four, and with no
    // points minX stays above maxX, which is tested below.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    const auto extend = [&](const Point& at, double size) {
        reach = std::max(reach, size * std::numbers::sqrt2 / 2);
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
    };
    const bool turnedAsBefore = rotation == _placedRotation;
    for (auto& slot : _handleMap) {
        const auto& point = slot.handle ? *slot.handle->controlPoint() : *slot.point;
        // The tool's own matrix is applied to the point first; the handle's size is then added
        // unscaled, so handles keep their size when that matrix scales.
        const Point at = _matrix.transformPoint(Point(point.x, point.y));
        extend(at, point.shapeSize);
        const double half = point.shapeSize / 2;
        // Unturned with its top-left at the point less half its size, then turned about its own centre
        // (a handle is as wide and high as its point's size).
        double tx = at.x - half, ty = at.y - half;
        if (rotation != 0) {
            // Moves the turned box back onto its centre. For size 10 at (100, 100) and 90 degrees,
            // tx goes from 95 to 105 and ty stays 95; the handle's centre (5, 5) then maps to
            // (100, 100) again.
            tx += half - (cosine * half - sine * half);
            ty += half - (sine * half + cosine * half);
        }
        slot.placement = Matrix(cosine, sine, -sine, cosine, tx, ty);
        if (!slot.handle)
            continue;
        // With the rotation unchanged, the handle's matrix already has the right turn, so only its
        // position is written.
        if (turnedAsBefore) {
            slot.handle->DisplayObject::setX(tx);
            slot.handle->DisplayObject::setY(ty);
        } else {
            slot.handle->setMatrix(slot.placement);
        }
    }
    // Size 0 adds the position to the extent without enlarging the reach, as there is no handle to
    // paint there.
    for (auto* point : _pointsWithoutHandle)
        extend(_matrix.transformPoint(Point(point->x, point->y)), 0);
    _placedRotation = rotation;
    // Without any point the extent stays empty, and mayHit then answers true for every position.
    _hitExtent.reset();
    if (minX <= maxX)
        _hitExtent = Rectangle(minX - reach - 1, minY - reach - 1, maxX - minX + 2 * reach + 2, maxY - minY + 2 * reach + 2);
    drawHandleFrame();
    drawTool();
}

bool TransformToolBase::mayHit(double x, double y) const
{
    // A quick test against a box that may be too large but must not be too small: a false here
    // keeps the pointer from reaching the handles.
    const bool inside = !_hitExtent
        || (x >= _hitExtent->x && y >= _hitExtent->y && x <= _hitExtent->x + _hitExtent->width
            && y <= _hitExtent->y + _hitExtent->height);
    // The hit test goes on into the tool's children, which then hold the handle under the pointer.
    if (inside && !m_handlesMade && m_handleFrame && m_handleFrame->parent() == this && nearAFramedHandle(x, y))
        const_cast<TransformToolBase*>(this)->makeHandles();
    return inside;
}

void TransformToolBase::drawTool()
{
    // The bubble is positioned only while it shows, so showInfoBubble has to call show before this
    // method.
    if (!_transformInfoBubble || !_transformInfoBubble->isShowing())
        return;
    const Rectangle box = bounds();
    // Places the bubble 15 to the right of the bounds, centred on their height. For a box at (100,
    // 0) of 50 by 40 and a bubble 20 high this gives (165, 10), which is then turned into stage
    // coordinates.
    const Point local(box.x + box.width + 15, box.y + box.height / 2 - _transformInfoBubble->height() / 2);
    const Point onStage = localToGlobal(local);
    _transformInfoBubble->move(onStage.x, onStage.y);
}

void TransformToolBase::changeHandlesVisibility(const std::string& name, bool show)
{
    // Showing or hiding single handles needs display objects, which the shared frame lacks. After
    // this call every slot has a handle, so the loop uses them without a check.
    makeHandles();
    for (const auto& slot : _handleMap) {
        // The named handle is left as it is. An empty name excludes nothing, so the call then
        // applies to all handles.
        if (!name.empty() && slot.name == name)
            continue;
        slot.handle->setVisible(show);
        slot.handle->setIncludeInLayout(show);
    }
}

void TransformToolBase::startInteractionOnControlPoints()
{
    for (const auto& slot : _handleMap)
        (slot.handle ? slot.handle->controlPoint() : slot.point)->startInteraction();
}

void TransformToolBase::clean()
{
    // Children go from the last to the first, so no index shifts during the loop. The slots keep
    // their handles; only the display list is emptied.
    while (numChildren() > 0)
        removeChildAt(numChildren() - 1);
}

Handles::ITransformHandle* TransformToolBase::getHandle(const std::string& name) const
{
    return handle(name).get();
}

TransformToolBase::HandlePtr TransformToolBase::handle(const std::string& name) const
{
    for (const auto& slot : _handleMap)
        if (slot.name == name) {
            // Asking for one handle makes all of them, but an unknown name makes none and gives
            // null. makeHandles fills the slots in place without resizing the list, so the slot in
            // this loop stays valid.
            const_cast<TransformToolBase*>(this)->makeHandles();
            return slot.handle;
        }
    return nullptr;
}

TransformToolBase::Rectangle TransformToolBase::bounds() const
{
    if (!_transformData)
        return {};
    // Rectangular data answers with its corrected bounds; other data with its plain ones.
    if (auto box = std::dynamic_pointer_cast<RectangularTransformData>(_transformData))
        return box->boundsCorrected();
    return _transformData->bounds();
}

void TransformToolBase::updateAfterExecution()
{
    // Any change to the points has to end here: the handles, the hit extent and the bubble follow
    // first, then the object receives the data if it still exists.
    updateTransformHandlesPosition();
    if (auto object = _transformable.lock())
        object->setTransformData(_transformData);
}

// ---- children, layout, settings ----

void TransformToolBase::createChildren()
{
    FocusableComponent::createChildren();
    // The bubble is made when it is first used, with the settings it would have taken now.
    m_bubbleDue = true;
    m_bubbleLabels = _transformInfoLabels;
    m_bubbleShowsInfo = _showTransformInfo;
}

TransformInfoBubble* TransformToolBase::infoBubble()
{
    if (!_transformInfoBubble && m_bubbleDue) {
        // Cleared before the bubble is built, so it is made at most once.
        m_bubbleDue = false;
        _transformInfoBubble = std::make_shared<TransformInfoBubble>();
        _transformInfoBubble->setVisible(false);
        _transformInfoBubble->setTransformInfoLabels(m_bubbleLabels);
        _transformInfoBubble->setShowTransformToolInfo(m_bubbleShowsInfo);
        _transformInfoBubble->setPopUpParent(weak_from_this());
        m_bubbleLabels.reset();
    }
    return _transformInfoBubble.get();
}

const std::shared_ptr<TransformInfoBubble>& TransformToolBase::transformInfoBubble() const
{
    // Reading the bubble from outside counts as its first use and creates it, although this method
    // is const.
    const_cast<TransformToolBase*>(this)->infoBubble();
    return _transformInfoBubble;
}

void TransformToolBase::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    FocusableComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    redrawHandleFrame();
    drawTool();
}

void TransformToolBase::setIsAccessibilityEnabled(bool value)
{
    // Stored first, because makeHandles reads it for the tab focus of the handles it creates.
    _isAccessibilityEnabled = value;
    setTabFocusEnabled(value);
    setTabChildren(value);
    if (value) {
        setTabIndex(1);
        makeHandles();
    }
    // Handles that already existed did not pass through makeHandles just now, so their focus
    // setting is brought up to date here.
    for (const auto& slot : _handleMap)
        if (slot.handle)
            slot.handle->setTabFocusEnabled(value);
}

void TransformToolBase::setShowTransformInfo(bool value)
{
    _showTransformInfo = value;
    // An existing bubble is told directly. While it is still to be made, the value is kept for
    // infoBubble to hand over, so a change made in between is not lost.
    if (_transformInfoBubble)
        _transformInfoBubble->setShowTransformToolInfo(value && m_showTransformTool);
    else if (m_bubbleDue)
        m_bubbleShowsInfo = value && m_showTransformTool;
}

void TransformToolBase::setVisible(bool value)
{
    const bool old = FocusableComponent::visible();
    if (value == old)
        return;
    FocusableComponent::setVisible(value && m_showTransformTool);
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, "visible", old, value));
}

void TransformToolBase::setShowTransformTool(bool value)
{
    // Has to be stored before the two calls below, because both of them combine their argument
    // with it.
    m_showTransformTool = value;
    setShowTransformInfo(value);
    setVisible(value);
}

// ---- info bubble ----

void TransformToolBase::updateTransformInfoBubbleData(const std::string& state)
{
    if (!_showTransformInfo || !infoBubble())
        return;
    // An empty state leaves the bubble's state alone, and a state it already has is not set again.
    if (!state.empty() && state != _transformInfoBubble->state())
        _transformInfoBubble->setState(state);
    if (!_gridModel || !_gridModel->gridBounds())
        return;
    const Rectangle box = bounds();
    const auto& grid = *_gridModel->gridBounds();
    // Positions are shown relative to the grid: a box at x 120 on a grid starting at 20 reads 100.
    // Without grid bounds the method has returned above, and the earlier values remain.
    _transformInfoBubble->setXValue(box.x - grid.x);
    _transformInfoBubble->setYValue(box.y - grid.y);
    _transformInfoBubble->setWidthValue(box.width);
    _transformInfoBubble->setHeightValue(box.height);
    _transformInfoBubble->setRotationValue(_transformData ? _transformData->rotation : 0);
}

void TransformToolBase::showInfoBubble(bool show)
{
    // Showing may create the bubble, while hiding only looks for an existing one. Hiding a bubble
    // that was never used therefore does not build it.
    if (!(show ? infoBubble() : _transformInfoBubble.get()))
        return;
    if (show) {
        _transformInfoBubble->show();
        // Called after show, since drawTool ignores a bubble that is not showing.
        drawTool();
    } else {
        _transformInfoBubble->hide();
    }
}

// ---- cursors ----

void TransformToolBase::setCursor(int cursor)
{
    auto image = cursorImage(cursor);
    if (!image)
        return;
    auto& offset = _cursorOffsets[static_cast<std::size_t>(cursor)];
    if (offset.x == -1 && offset.y == -1) {
        // A sample is created once per cursor just to measure the image. Half its size as a
        // negative offset puts the image's centre at the pointer.
        auto sample = image->newInstance();
        offset = Point(sample->width() / 2, sample->height() / 2);
    }
    platform::ui::CursorManager::instance().setCursor(image, CURSOR_PRIORITY, -offset.x, -offset.y);
}

void TransformToolBase::removeAllCursors()
{
    platform::ui::CursorManager::instance().removeAllCursors();
}

int TransformToolBase::freeToolCursor() const
{
    const auto start = _controlPoints ? _controlPoints->get("start") : nullptr;
    const auto end = _controlPoints ? _controlPoints->get("end") : nullptr;
    if (!start || !end)
        return RESIZE_NE_OR_SV;
    // The y axis points down, so an end to the right of and below the start lies on the falling
    // diagonal. The comparisons are strict: a level or upright line, or a missing point, gets the
    // other cursor.
    const bool downRight = end->x > start->x && end->y > start->y;
    const bool upLeft = end->x < start->x && end->y < start->y;
    return downRight || upLeft ? RESIZE_NV_OR_SE : RESIZE_NE_OR_SV;
}

double TransformToolBase::angleAboutCenter(const Point& p) const
{
    const double dx = p.x - _centerOfPoints.x;
    const double dy = p.y - _centerOfPoints.y;
    // Level and upright positions are settled with a tolerance of 0.1 before the arc tangent, so
    // rounding cannot push them off 0, 90, 180 or 270. The centre itself gives 0.
    if (std::abs(dy) < 0.1)
        return dx < 0 ? 180 : 0;
    if (std::abs(dx) < 0.1)
        return dy < 0 ? 90 : 270;
    // Negating dy makes angles grow anticlockwise on a screen whose y points down: right is 0, up
    // is 90, left is 180.
    return normalizedDegrees(std::atan2(-dy, dx) * 180 / std::numbers::pi);
}

double TransformToolBase::screenAngle(double localAngle) const
{
    // The points are stored unturned, while the data's rotation turns clockwise on screen.
    // Subtracting it gives the direction actually seen: at rotation 90 the left middle, 180
    // locally, appears at 90, the top.
    return normalizedDegrees(localAngle - (_transformData ? _transformData->rotation : 0));
}

void TransformToolBase::computeCursorSectors()
{
    // Cleared even when nothing can be worked out below, so the work is not tried again on every
    // hover.
    m_sectorsDue = false;
    if (!_controlPoints)
        return;
    bool any = false;
    for (const auto& [name, point] : *_controlPoints) {
        point->type = name;
        // The rotation and centre points would distort the box whose middle the sectors are
        // measured from, so they are left out.
        if (isRotationOrTail(name) || !isHandleVisible(name))
            continue;
        if (!any) {
            _minX = _maxX = point->x;
            _minY = _maxY = point->y;
            any = true;
            continue;
        }
        _minX = std::min(_minX, point->x);
        _maxX = std::max(_maxX, point->x);
        _minY = std::min(_minY, point->y);
        _maxY = std::max(_maxY, point->y);
    }
    if (!any)
        return;
    _centerOfPoints = Point((_minX + _maxX) / 2, (_minY + _maxY) / 2);
    const double w = _maxX - _minX;
    const double h = _maxY - _minY;
    // The quarter points of each side separate the corner sectors from the side sectors,
    // anticlockwise from the upper right. For a 100 by 100 box the angles are about 26.6, 63.4,
    // 116.6, 153.4, 206.6, 243.4, 296.6 and 333.4.
    const std::array<Point, 8> references{Point(_maxX, _minY + h / 4), Point(_minX + 3 * w / 4, _minY),
        Point(_minX + w / 4, _minY), Point(_minX, _minY + h / 4), Point(_minX, _minY + 3 * h / 4),
        Point(_minX + w / 4, _maxY), Point(_minX + 3 * w / 4, _maxY), Point(_maxX, _minY + 3 * h / 4)};
    for (std::size_t i = 0; i < 8; ++i)
        _angleIndicatorLocal[i] = angleAboutCenter(references[i]);

    std::string top;
    double nearest = 0;
    for (const auto& [name, point] : *_controlPoints) {
        if (isRotationOrTail(name))
            continue;
        // Looks for the point that appears nearest to straight up once the rotation is applied;
        // that point decides how far the sectors are shifted.
        const double distance = std::abs(screenAngle(angleAboutCenter(Point(point->x, point->y))) - 90);
        if (top.empty() || distance < nearest) {
            top = name;
            nearest = distance;
        }
    }
    if (top.empty())
        return;
    static const std::array<const char*, 8> order{"rm", "tr", "tm", "tl", "lm", "bl", "bm", "br"};
    int k = -1;
    for (int i = 0; i < 8; ++i)
        if (top == order[static_cast<std::size_t>(i)])
            k = i;
    for (int i = 0; i < 8; ++i) {
        // With "tm" on top k is 2 and the order stays. At rotation 90 "lm" is on top, k is 4, and
        // entry 0 takes reference 2: 116.6 less 90 is 26.6 again. The limits thus keep starting at
        // the upper right of the screen, which onHandleOver depends on.
        int j = i + k - 2;
        if (j < 0)
            j += 8;
        j %= 8;
        _angleIndicator[static_cast<std::size_t>(i)] = screenAngle(_angleIndicatorLocal[static_cast<std::size_t>(j)]);
    }
}

void TransformToolBase::onHandleOver(platform::core::Event& event)
{
    // Must come before the limits are read below; otherwise they could belong to the previous set
    // of points.
    if (m_sectorsDue)
        computeCursorSectors();
    auto* handle = dynamic_cast<TransformHandle*>(event.currentTarget());
    if (_wichTypeOfTool) {
        removeAllCursors();
        _wichCursor = freeToolCursor();
        setCursor(_wichCursor);
    } else if (!_startInteraction && handle) {
        _transformHandle = handle;
        const auto& point = *handle->controlPoint();
        if (point.type == "cog") {
            _wichCursor = MOVE_BAR;
        } else if (point.type == "rt") {
            _wichCursor = ROTATION;
        } else {
            // Measures the handle as seen on screen. On an unturned square box a corner at 45
            // degrees lies between 26.6 and 63.4 and gets the rising diagonal, while the top
            // middle at 90 gets the upright cursor.
            const double t = screenAngle(angleAboutCenter(Point(point.x, point.y)));
            const auto& a = _angleIndicator;
            if ((a[2] < t && t < a[3]) || (a[6] < t && t < a[7]))
                _wichCursor = RESIZE_NV_OR_SE;
            else if ((a[0] < t && t < a[1]) || (a[4] < t && t < a[5]))
                _wichCursor = RESIZE_NE_OR_SV;
            else if ((a[1] <= t && t <= a[2]) || (a[5] <= t && t <= a[6]))
                _wichCursor = RESIZE_N_OR_S;
            else if ((a[3] <= t && t <= a[4]) || (a[7] <= t && t <= 360) || (0 <= t && t <= a[0]))
                _wichCursor = RESIZE_V_OR_E;
        }
        setCursor(_wichCursor);
    }
    dispatchEvent(ON_OVER);
}

void TransformToolBase::onHandleOut(platform::core::Event&)
{
    // During a gesture on a box tool the pointer may run ahead of the handle, so the gesture's
    // cursor stays. onInteractionEnd clears it afterwards.
    if (!_startInteraction || _wichTypeOfTool)
        removeAllCursors();
    dispatchEvent(ON_OUT);
}

// ---- handle gestures ----

void TransformToolBase::onHandleStart(platform::core::Event& event)
{
    onInteractionStart(static_cast<TransformEvent&>(event));
}

void TransformToolBase::onHandleMove(platform::core::Event& event)
{
    onInteraction(static_cast<TransformEvent&>(event));
}

void TransformToolBase::onHandleEnd(platform::core::Event& event)
{
    onInteractionEnd(static_cast<TransformEvent&>(event));
}

void TransformToolBase::onInteractionStart(TransformEvent& event)
{
    // The handle is normally known from the pointer entering it; a gesture that begins without
    // that takes it from the event.
    if (!_transformHandle)
        _transformHandle = dynamic_cast<TransformHandle*>(event.currentTarget());
    startInteractionOnControlPoints();
    showInfoBubble(true);
    const bool rotating = event.sourceControl && event.sourceControl->type == "rt";
    updateTransformInfoBubbleData(rotating ? TransformToolConstants::ROTATING : TransformToolConstants::RESIZING);
    if (!_wichTypeOfTool) {
        removeAllCursors();
        const std::string current = _transformHandle ? _transformHandle->controlPoint()->type : std::string();
        setCursor(current == "cog" ? MOVE_BAR : current == "rt" ? DURING_ROTATION : DURING_TRANSFORMATION);
        _startInteraction = true;
        computeCursorSectors();
    }
    // The start locations are recorded before the event is passed on, so a listener that moves the
    // points at once already has them to work from.
    executeStartInteraction(event);
    dispatchEvent(event.copy());
    if (mobileMode())
        changeHandlesVisibility(event.sourceControl ? event.sourceControl->type : std::string(), false);
}

void TransformToolBase::onInteraction(TransformEvent& event)
{
    auto copy = event.copy();
    // The points are moved first and the result is put into a copy of the event, so listeners see
    // the new positions together with the information about the move.
    copy->transformInfo = updateHandles(event);
    if (_wichTypeOfTool) {
        removeAllCursors();
        setCursor(freeToolCursor());
    }
    dispatchEvent(copy);
    if (mobileMode() && event.moveEventProxy && !std::isnan(event.moveEventProxy->scaleX)
        && event.moveEventProxy->scaleX != 0)
        changeHandlesVisibility({}, false);
}

void TransformToolBase::onInteractionEnd(TransformEvent& event)
{
    auto copy = event.copy();
    // This last step still needs the start locations, which executeEndInteraction clears. It also
    // shows the bubble, which executeEndInteraction then hides, so the two calls cannot change
    // places.
    copy->transformInfo = updateHandles(event);
    executeEndInteraction(event);
    dispatchEvent(copy);
    if (!_wichTypeOfTool) {
        removeAllCursors();
        if (_transformHandle) {
            const double size = _transformHandle->controlPoint()->shapeSize;
            const double mx = _transformHandle->mouseX();
            const double my = _transformHandle->mouseY();
            // If the pointer is still within the handle, no new enter event will come, so the
            // hover cursor is restored here. The mouse position is in the handle's own
            // coordinates, from 0 to its size.
            if (_transformHandle->stage() && mx >= 0 && mx <= size && my >= 0 && my <= size)
                setCursor(_wichCursor);
        }
        _startInteraction = false;
        // The gesture may have changed the box or its rotation, so the limits for the next hover
        // are worked out again.
        computeCursorSectors();
    }
    if (mobileMode())
        changeHandlesVisibility({}, true);
}

std::optional<TransformInfo> TransformToolBase::updateHandles(TransformEvent& event)
{
    showInfoBubble(true);
    // Only a control that moves the whole shape is handled here; for other behaviours the method
    // just shows the bubble and gives no information.
    if (!event.sourceControl || event.sourceControl->behaviorType != HandleBehavoirType::MOVE_SHAPE)
        return std::nullopt;
    if (std::isnan(event.dX) || std::isnan(event.dY) || !hasStartLocations())
        return std::nullopt;
    // The distance is converted into the parent's scale: 30 at scale 2 moves the points by 15. It
    // is added to the start locations and not to the current ones, so repeated steps do not add
    // up.
    const double dx = event.dX / parentScaleX();
    const double dy = event.dY / parentScaleY();
    for (const auto& [name, start] : _startLocationControlPoints)
        if (auto point = _controlPoints->get(name)) {
            point->x = start.x + dx;
            point->y = start.y + dy;
        }
    updateAfterExecution();
    TransformInfo info;
    info.type = TransformInfo::MOVE_SHAPE;
    return info;
}

// ---- whole-object moves ----

void TransformToolBase::recordStartLocations()
{
    if (m_sectorsDue)
        computeCursorSectors();
    // The two lists are filled side by side: entry i of one holds the name and position, entry i
    // of the other the point itself. executeMove uses this to skip the search by name.
    _startLocationControlPoints.clear();
    _startLocationPoints.clear();
    if (!_controlPoints)
        return;
    _startLocationControlPoints.reserve(_controlPoints->size());
    _startLocationPoints.reserve(_controlPoints->size());
    for (const auto& [name, point] : *_controlPoints) {
        _startLocationControlPoints.emplace_back(name, Point(point->x, point->y));
        _startLocationPoints.push_back(point.get());
    }
}

const TransformToolBase::Point* TransformToolBase::startLocation(const std::string& name) const
{
    // The pointer refers into the list, so it is valid only until the locations are recorded again
    // or cleared. An unknown name gives null.
    for (const auto& [key, point] : _startLocationControlPoints)
        if (key == name)
            return &point;
    return nullptr;
}

void TransformToolBase::executeStartMove()
{
    recordStartLocations();
}

void TransformToolBase::executeMove(double dx, double dy, bool snap)
{
    if (!_controlPoints)
        return;
    // The snap only corrects the distance. All points then move by the same amount, so the shape
    // keeps its size.
    if (snap) {
        const Point snapped = executeSnap(dx, dy);
        dx = snapped.x;
        dy = snapped.y;
    }
    // The start locations were recorded in the map's order; look up only where that order changed.
    std::size_t i = 0;
    for (const auto& [name, point] : *_controlPoints) {
        const Point* start = nullptr;
        if (i < _startLocationPoints.size() && _startLocationPoints[i] == point.get())
            start = &_startLocationControlPoints[i].second;
        else
            start = startLocation(name);
        ++i;
        // A point added since the recording has no start location and stays where it is.
        if (!start)
            continue;
        point->x = start->x + dx;
        point->y = start->y + dy;
    }
    updateAfterExecution();
}

void TransformToolBase::executeEndMove()
{
    _startLocationControlPoints.clear();
    if (!_wichTypeOfTool)
        computeCursorSectors();
}

void TransformToolBase::executeStartInteraction(TransformEvent&)
{
    recordStartLocations();
    _startRotationAngle = _transformData ? _transformData->rotation : 0;
    _startMatrix = _matrix;
}

void TransformToolBase::executeEndInteraction(TransformEvent&)
{
    _startLocationControlPoints.clear();
    _startMatrix.reset();
    showInfoBubble(false);
}

double TransformToolBase::parentScaleX() const
{
    // A missing parent or a scale of 0 counts as 1, because callers divide by the result.
    return parent() && parent()->scaleX() != 0 ? parent()->scaleX() : 1;
}

double TransformToolBase::parentScaleY() const
{
    return parent() && parent()->scaleY() != 0 ? parent()->scaleY() : 1;
}

// ---- body drag ----

void TransformToolBase::startMove(const std::optional<Point>& from, const std::optional<Point>& at)
{
    if (mobileMode())
        setVisible(false);
    if (!parent() || !stage())
        return;
    auto* st = stage();
    // Remembered weakly so that the listeners can be removed from this same stage later, even if
    // the tool has left it by then.
    _stage = st->shared_from_this();
    const Point pointer = at.value_or(st->pointerPosition());
    // The drag may have begun elsewhere than where the pointer is now: distances are measured from
    // the given start, or from the pointer if none is given.
    _startLocation = from.value_or(pointer);
    // Listening on the stage keeps the drag going when the pointer leaves the tool or is released
    // outside it.
    st->addEventListener(PointerEvent::POINTER_MOVE, this, &TransformToolBase::onStageMouseMove);
    st->addEventListener(PointerEvent::POINTER_UP, this, &TransformToolBase::onStageMouseUp);
    executeStartMove();
    auto event = std::make_shared<TransformEvent>(TransformEvent::ON_INTERACTION_START);
    event->isMoving = true;
    dispatchEvent(event);
    // Catches up at once with any distance already covered, without waiting for the next pointer
    // event. The start event has gone out first, so listeners see start before move.
    if (pointer.x != _startLocation.x || pointer.y != _startLocation.y)
        followPointer(pointer);
}

void TransformToolBase::stopFollowingStage()
{
    if (auto st = _stage.lock()) {
        st->removeEventListener(PointerEvent::POINTER_MOVE, this, &TransformToolBase::onStageMouseMove);
        st->removeEventListener(PointerEvent::POINTER_UP, this, &TransformToolBase::onStageMouseUp);
    }
}

void TransformToolBase::onStageMouseMove(platform::core::Event& e)
{
    if (!parent())
        return;
    auto& pointer = static_cast<PointerEvent&>(e);
    followPointer(Point(pointer.stageX(), pointer.stageY()));
}

void TransformToolBase::followPointer(const Point& stagePosition)
{
    const double dx = (stagePosition.x - _startLocation.x) / parentScaleX();
    const double dy = (stagePosition.y - _startLocation.y) / parentScaleY();
    // The distance is passed by value, so dX and dY in the event below carry the pointer's own
    // movement and not the snapped one.
    executeMove(dx, dy, _gridModel && _gridModel->snapToGrid());
    showInfoBubble(true);
    updateTransformInfoBubbleData(TransformToolConstants::DRAGGING);
    auto event = std::make_shared<TransformEvent>(TransformEvent::ON_INTERACTION);
    event->isMoving = true;
    event->dX = dx;
    event->dY = dy;
    const Point local = globalToLocal(stagePosition);
    event->x = local.x;
    event->y = local.y;
    dispatchEvent(event);
}

void TransformToolBase::onStageMouseUp(platform::core::Event& e)
{
    // Done before the checks, so the stage listeners are removed even when the tool has lost its
    // parent during the drag.
    stopFollowingStage();
    auto remembered = _stage.lock();
    if (!parent() || !remembered)
        return;
    auto& pointer = static_cast<PointerEvent&>(e);
    auto event = std::make_shared<TransformEvent>(TransformEvent::ON_INTERACTION_END);
    event->isMoving = true;
    // The release only reports the distance; the points were last moved by followPointer.
    event->dX = (pointer.stageX() - _startLocation.x) / parentScaleX();
    event->dY = (pointer.stageY() - _startLocation.y) / parentScaleY();
    const Point local = globalToLocal(Point(pointer.stageX(), pointer.stageY()));
    event->x = local.x;
    event->y = local.y;
    executeEndMove();
    dispatchEvent(event);
    _stage.reset();
    showInfoBubble(false);
}

// ---- snapping ----

const ControlPointMapPtr& TransformToolBase::snapableControlPoints() const
{
    // Built on the first request and kept until createTransformHandles takes a new set of points.
    if (!_snapableControlPoints && _controlPoints)
        const_cast<TransformToolBase*>(this)->_snapableControlPoints
            = const_cast<TransformToolBase*>(this)->getSnapableControlPoints();
    return _snapableControlPoints;
}

ControlPointMapPtr TransformToolBase::getSnapableControlPoints()
{
    auto copies = std::make_shared<ControlPointMap>();
    // Clones let a snap be tried out without touching the real points. The rotation point is left
    // out, so it does not pull the shape towards a line.
    for (const auto& [name, point] : *_controlPoints)
        if (name != "rt")
            copies->set(name, point->clone());
    return copies;
}

bool TransformToolBase::gridHasLines() const
{
    return _gridModel && _gridModel->hasLines();
}

bool TransformToolBase::gridSnaps() const
{
    // Lines alone are not enough here, snapping must be switched on as well. executeSnap checks
    // only for lines, as its callers decide whether to snap.
    return _gridModel && _gridModel->snapToGrid() && _gridModel->hasLines();
}

void TransformToolBase::computeDisplacementToSnap(ControlPoint& point, const Point& at, bool oneAxis) const
{
    const auto& grid = *_gridModel->gridBounds();
    const auto axis = [](double origin, double step, double value) {
        // Finds the grid lines on either side of the value and returns the shorter shift. With
        // origin 0 and step 20, the value 23 has shifts -3 and 17 and gets -3; a value halfway
        // goes to the lower line.
        const double i = std::floor((value - origin) / step);
        const double lower = origin + i * step - value;
        const double upper = origin + (i + 1) * step - value;
        return std::abs(upper) < std::abs(lower) ? upper : lower;
    };
    double dx = axis(grid.x, _gridModel->xStep(), at.x);
    double dy = axis(grid.y, _gridModel->yStep(), at.y);
    if (oneAxis) {
        // Keeps only the shorter shift, so the point lands on one line and not on a crossing. On a
        // tie the vertical shift is kept.
        if (std::abs(dx) < std::abs(dy))
            dy = 0;
        else
            dx = 0;
    }
    // The shift is only stored; the point itself does not move. The measured position is a
    // separate argument because it may be the turned one, while the point holds unturned
    // coordinates.
    point.snapPoint = Point(dx, dy);
}

TransformToolBase::Point TransformToolBase::findNearestSnapPoint(std::vector<Point>& shifts)
{
    if (shifts.empty())
        return {};
    std::stable_sort(shifts.begin(), shifts.end(),
        [](const Point& a, const Point& b) { return Utils::MathUtils::sortOnAbsoluteX(a, b) < 0; });
    // Taken before the second sort changes the order again. The x and y may thus come from
    // different points, and callers must not rely on the order of the list afterwards.
    const double x = shifts.front().x;
    std::stable_sort(shifts.begin(), shifts.end(),
        [](const Point& a, const Point& b) { return Utils::MathUtils::sortOnAbsoluteY(a, b) < 0; });
    return {x, shifts.front().y};
}

TransformToolBase::Matrix TransformToolBase::rotationAbout(const ControlPointMap& points) const
{
    Matrix turn;
    const double rotation = _transformData ? _transformData->rotation : 0;
    if (rotation == 0)
        return turn;
    auto p1 = points.get(getRectanglePoint1());
    auto p2 = points.get(getRectanglePoint2());
    // A partial set of points may lack the two that define the box, so the tool's own points stand
    // in. If those are missing too, the result is no turn at all.
    if (!p1 || !p2) {
        p1 = _controlPoints->get(getRectanglePoint1());
        p2 = _controlPoints->get(getRectanglePoint2());
    }
    if (!p1 || !p2)
        return turn;
    // The middle between the two points is the centre the turn is made about, so it has to be
    // worked out from the positions currently being snapped.
    MatrixTransformer::rotateAroundInternalPoint(turn, (p1->x + p2->x) / 2, (p1->y + p2->y) / 2, rotation);
    return turn;
}

TransformToolBase::Point TransformToolBase::executeSnap(double dx, double dy)
{
    if (!gridHasLines() || !snapableControlPoints())
        return {dx, dy};
    std::vector<ControlPoint*> placed;
    for (const auto& [name, copy] : *_snapableControlPoints) {
        // Needs recorded start locations. Without them no copy is placed and the distance comes
        // back unchanged.
        const Point* start = startLocation(name);
        if (!start)
            continue;
        copy->x = start->x + dx;
        copy->y = start->y + dy;
        placed.push_back(copy.get());
    }
    if (placed.empty())
        return {dx, dy};
    const Matrix turn = rotationAbout(*_snapableControlPoints);
    std::vector<Point> shifts;
    shifts.reserve(placed.size());
    for (auto* copy : placed) {
        // The shift is measured where the point appears after the turn. It can be added to the
        // unturned distance because moving all points also moves the centre of the turn by the
        // same amount.
        computeDisplacementToSnap(*copy, turn.transformPoint(Point(copy->x, copy->y)));
        shifts.push_back(copy->snapPoint);
    }
    const Point nearest = findNearestSnapPoint(shifts);
    // With a start at 13, a distance of 10 and grid lines every 20, the point would stand at 23;
    // the shift of -3 makes the distance 7 and the point lands on 20.
    return {dx + nearest.x, dy + nearest.y};
}

bool TransformToolBase::testPreventSnapOnX(const std::vector<Point>& snapped) const
{
    // True when all snapped points share nearly the same x as the first, which would squeeze the
    // width to nothing. The difference is cut to a whole number, so 1.9 still counts as the same
    // and 2 does not.
    for (const auto& p : snapped)
        if (std::trunc(std::abs(p.x - snapped.front().x)) > 1)
            return false;
    return true;
}

bool TransformToolBase::testPreventSnapOnY(const std::vector<Point>& snapped) const
{
    for (const auto& p : snapped)
        if (std::trunc(std::abs(p.y - snapped.front().y)) > 1)
            return false;
    return true;
}

void TransformToolBase::executeResizeSnap(ControlPointMap& points, bool oneAxis)
{
    if (!gridHasLines() || points.empty())
        return;
    std::vector<Point> snapped;
    snapped.reserve(points.size());
    for (const auto& [name, point] : points) {
        computeDisplacementToSnap(*point, Point(point->x, point->y), oneAxis);
        snapped.emplace_back(point->x + point->snapPoint.x, point->y + point->snapPoint.y);
    }
    // An axis on which the points would fall together keeps its old values. With points at 22 and
    // 27 and lines every 20, both would snap to 20, so x is left alone.
    const bool freezeX = !oneAxis && testPreventSnapOnX(snapped);
    const bool freezeY = !oneAxis && testPreventSnapOnY(snapped);
    std::size_t i = 0;
    for (const auto& [name, point] : points) {
        // The snapped positions were stored in the map's order and are read back in that order, so
        // the map must not gain or lose points between the two loops.
        if (!freezeX)
            point->x = snapped[i].x;
        if (!freezeY)
            point->y = snapped[i].y;
        ++i;
    }
    if (oneAxis)
        return;
    // The first pass changed the size using unturned positions. This second one moves all points
    // together until a point of the turned shape meets a line, and leaves the new size alone.
    const Matrix turn = rotationAbout(points);
    std::vector<Point> shifts;
    for (const auto& [name, point] : points) {
        computeDisplacementToSnap(*point, turn.transformPoint(Point(point->x, point->y)));
        shifts.push_back(point->snapPoint);
    }
    const Point nearest = findNearestSnapPoint(shifts);
    for (const auto& [name, point] : points) {
        point->x += nearest.x;
        point->y += nearest.y;
    }
}

void TransformToolBase::executeSnapOnAdded()
{
    if (!gridHasLines() || !snapableControlPoints())
        return;
    const auto p1 = _snapableControlPoints->get(getRectanglePoint1());
    const auto p2 = _snapableControlPoints->get(getRectanglePoint2());
    if (!p1 || !p2)
        return;
    const double w = std::abs(p2->x - p1->x);
    const double h = std::abs(p2->y - p1->y);
    if (!_gridModel->scaleShapeOnAdded()) {
        // The start locations have to be recorded first, since executeMove and its snap both
        // measure from them.
        executeStartMove();
        executeMove(1, 1, true);
        return;
    }
    // A box without width or height cannot be scaled to a cell.
    if (w == 0 || h == 0)
        return;
    const Point c((p1->x + p2->x) / 2, (p1->y + p2->y) / 2);
    Matrix m;
    MatrixTransformer::rotateAroundInternalPoint(m, c.x, c.y, _transformData->rotation);
    // Scales the box to one grid cell: a width of 50 on a step of 20 gives 0.4. The zero check
    // above protects this division.
    MatrixTransformer::setScaleX(m, _gridModel->xStep() / w);
    MatrixTransformer::setScaleY(m, _gridModel->yStep() / h);
    // Changing the scale also shifts the centre, so the matrix is moved until the centre maps onto
    // itself.
    MatrixTransformer::matchInternalPointWithExternal(m, c, c);
    for (const auto& [name, copy] : *_snapableControlPoints) {
        const Point moved = m.transformPoint(Point(copy->x, copy->y));
        copy->x = moved.x;
        copy->y = moved.y;
    }
    executeResizeSnap(*_snapableControlPoints);
    // The work was done on the copies and is written back by name. The rotation point has no copy
    // and is not written here.
    for (const auto& [name, copy] : *_snapableControlPoints)
        if (auto point = _controlPoints->get(name)) {
            point->x = copy->x;
            point->y = copy->y;
        }
    updateAfterExecution();
}

double TransformToolBase::executeAngleSnap(double angle) const
{
    const double s = _rotationSnapAngle;
    // A step that is zero, negative or NaN switches angle snapping off and also keeps the division
    // below from failing.
    if (!(s > 0))
        return angle;
    const double q = std::trunc(angle / s);
    const double r = std::fmod(angle, s);
    // With a step of 15, an angle of 50 leaves 5 and goes to 45, while 55 leaves 10 and goes to
    // 60. Exactly half a step stays at the lower multiple.
    return r > s / 2 ? (q + 1) * s : q * s;
}

}  // namespace TransformTool::Types
