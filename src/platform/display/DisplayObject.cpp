#include "platform/display/DisplayObject.h"

#include "platform/core/Error.h"
#include "platform/display/BlendMode.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/filters/BitmapFilter.h"
#include "platform/runtime/FrameSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::display {

namespace {

constexpr double DEG = std::numbers::pi / 180;

// Cosine and sine of degrees, exact at multiples of 90.
void cosSin(double degrees, double& cs, double& sn)
{
    const double reduced = std::fmod(degrees, 360.0);
    const double quarter = reduced / 90;
    if (quarter == std::floor(quarter)) {
        static const double COS[] = {1, 0, -1, 0};
        static const double SIN[] = {0, 1, 0, -1};
        const int i = (static_cast<int>(quarter) % 4 + 4) % 4;
        cs = COS[i];
        sn = SIN[i];
        return;
    }
    cs = std::cos(degrees * DEG);
    sn = std::sin(degrees * DEG);
}

struct Extent {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;

    void add(const geom::Rectangle& r)
    {
        if (!any) {
            left = r.x;
            top = r.y;
            right = r.right();
            bottom = r.bottom();
            any = true;
            return;
        }
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
};

}  // namespace

DisplayObject::DisplayObject() : m_blendMode(BlendMode::NORMAL) {}

DisplayObject::~DisplayObject()
{
    if (m_mask)
        m_mask->m_maskedObject = nullptr;
    runtime::FrameSource::unsubscribe(this);
}

core::EventDispatcher* DisplayObject::eventParent() const
{
    return m_parent;
}

void DisplayObject::setX(double value)
{
    if (!std::isfinite(value))
        return;
    invalidateDrawing();
    m_x = value;
    m_matrix.tx = value;
    if (m_matrix3D)
        m_matrix3D->setPosition({value, m_y, m_matrix3D->position().z});
}

void DisplayObject::setY(double value)
{
    if (!std::isfinite(value))
        return;
    invalidateDrawing();
    m_y = value;
    m_matrix.ty = value;
    if (m_matrix3D)
        m_matrix3D->setPosition({m_x, value, m_matrix3D->position().z});
}

void DisplayObject::setScaleX(double value)
{
    if (!std::isfinite(value))
        return;
    invalidateDrawing();
    m_scaleX = value;
    m_matrix3D.reset();
    updateMatrix();
}

void DisplayObject::setScaleY(double value)
{
    if (!std::isfinite(value))
        return;
    invalidateDrawing();
    m_scaleY = value;
    m_matrix3D.reset();
    updateMatrix();
}

void DisplayObject::setRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    invalidateDrawing();
    m_rotation = degrees;
    m_matrix3D.reset();
    updateMatrix();
}

void DisplayObject::setRotationX(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    invalidateDrawing();
    m_rotationX = degrees;
    m_matrix3D.reset();
    updateMatrix();
}

void DisplayObject::setRotationY(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    invalidateDrawing();
    m_rotationY = degrees;
    m_matrix3D.reset();
    updateMatrix();
}

void DisplayObject::setAlpha(double value)
{
    if (std::isnan(value))
        return;
    invalidateDrawing();
    m_alpha = std::clamp(value, 0.0, 1.0);
}

std::optional<geom::Matrix3D> DisplayObject::matrix3D() const
{
    if (m_matrix3D)
        return *m_matrix3D;
    if (m_rotationX == 0 && m_rotationY == 0)
        return std::nullopt;
    geom::Matrix3D m;
    m.appendScale(m_scaleX, m_scaleY, 1);
    m.appendRotation(m_rotationX, geom::Vector3D::xAxis());
    m.appendRotation(m_rotationY, geom::Vector3D::yAxis());
    m.appendRotation(m_rotation, geom::Vector3D::zAxis());
    m.appendTranslation(m_x, m_y, 0);
    return m;
}

void DisplayObject::setMatrix3D(const std::optional<geom::Matrix3D>& matrix)
{
    invalidateDrawing();
    m_rotationX = m_rotationY = 0;
    m_matrix3D = matrix ? std::make_unique<geom::Matrix3D>(*matrix) : nullptr;
    if (matrix) {
        m_x = matrix->position().x;
        m_y = matrix->position().y;
    }
    updateMatrix();
}

void DisplayObject::updateMatrix()
{
    if (auto m3 = matrix3D()) {
        m_matrix = m3->projected();
        return;
    }
    double cy, sy, cx, sx;
    cosSin(m_rotation, cy, sy);
    if (m_skewOffset == 0) {
        cx = cy;
        sx = sy;
    } else {
        cx = std::cos(m_rotation * DEG + m_skewOffset);
        sx = std::sin(m_rotation * DEG + m_skewOffset);
    }
    m_matrix = geom::Matrix(m_scaleX * cy, m_scaleX * sy, -m_scaleY * sx, m_scaleY * cx, m_x, m_y);
}

void DisplayObject::setMatrix(const geom::Matrix& m)
{
    invalidateDrawing();
    m_matrix3D.reset();
    m_rotationX = m_rotationY = 0;
    m_x = m.tx;
    m_y = m.ty;
    m_scaleX = std::hypot(m.a, m.b);
    m_scaleY = std::hypot(m.c, m.d);
    const double skewY = std::atan2(m.b, m.a);
    const double skewX = std::atan2(-m.c, m.d);
    m_rotation = skewY / DEG;
    m_skewOffset = skewX - skewY;
    if (std::abs(m_skewOffset) < 1e-12)
        m_skewOffset = 0;
    m_matrix = m;
}

geom::Matrix DisplayObject::concatenatedMatrix() const
{
    geom::Matrix m = m_matrix;
    for (const DisplayObject* p = m_parent; p; p = p->m_parent)
        m.concat(p->m_matrix);
    return m;
}

geom::Point DisplayObject::localToGlobal(const geom::Point& point) const
{
    return concatenatedMatrix().transformPoint(point);
}

geom::Point DisplayObject::globalToLocal(const geom::Point& point) const
{
    return concatenatedMatrix().inverted().transformPoint(point);
}

double DisplayObject::mouseX() const
{
    const Stage* s = stage();
    return s ? globalToLocal(s->pointerPosition()).x : 0;
}

double DisplayObject::mouseY() const
{
    const Stage* s = stage();
    return s ? globalToLocal(s->pointerPosition()).y : 0;
}

std::optional<geom::Rectangle> DisplayObject::boundsUnder(const geom::Matrix& toSpace, bool withStrokes) const
{
    Extent e;
    if (auto own = contentBounds(withStrokes))
        e.add(toSpace.transformRect(*own));
    if (const auto* children = childList())
        for (const auto& child : *children)
            if (auto b = child->boundsUnder(geom::Matrix::product(child->m_matrix, toSpace), withStrokes))
                e.add(*b);
    if (!e.any)
        return std::nullopt;
    return geom::Rectangle(e.left, e.top, e.right - e.left, e.bottom - e.top);
}

geom::Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    geom::Matrix toSpace;
    if (targetSpace && targetSpace != this)
        toSpace = geom::Matrix::product(concatenatedMatrix(), targetSpace->concatenatedMatrix().inverted());
    return boundsUnder(toSpace, true).value_or(geom::Rectangle());
}

geom::Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const
{
    geom::Matrix toSpace;
    if (targetSpace && targetSpace != this)
        toSpace = geom::Matrix::product(concatenatedMatrix(), targetSpace->concatenatedMatrix().inverted());
    return boundsUnder(toSpace, false).value_or(geom::Rectangle());
}

double DisplayObject::width() const
{
    auto b = boundsUnder(m_matrix, true);
    return b ? b->width : 0;
}

double DisplayObject::height() const
{
    auto b = boundsUnder(m_matrix, true);
    return b ? b->height : 0;
}

void DisplayObject::setWidth(double value)
{
    resize(value, true);
}

void DisplayObject::setHeight(double value)
{
    resize(value, false);
}

void DisplayObject::resize(double value, bool horizontal)
{
    if (!std::isfinite(value))
        return;
    auto local = boundsUnder(geom::Matrix(), true);
    const double size = local ? (horizontal ? local->width : local->height) : 0;
    if (!(size > 0))
        return;  // nothing to scale
    const double scale = horizontal ? m_scaleX : m_scaleY;
    const double sign = scale < 0 ? -1.0 : 1.0;
    double next;
    if (m_matrix.b == 0 && m_matrix.c == 0 && !matrix3D()) {
        next = sign * value / size;
    } else {
        // Turned: the box in the parent spans |a|·w + |c|·h across and |b|·w + |d|·h down; solve for
        // this axis's scale with the other axis kept.
        const double other = horizontal ? local->height : local->width;
        const double own = horizontal ? std::abs(m_matrix.a) : std::abs(m_matrix.d);
        const double cross = horizontal ? std::abs(m_matrix.c) : std::abs(m_matrix.b);
        const double perUnit = std::abs(scale) > 0 ? own / std::abs(scale) : 0;
        const double rest = value - cross * other;
        if (perUnit > 1e-12 && rest >= 0) {
            next = sign * rest / (perUnit * size);
        } else {
            const double current = horizontal ? width() : height();
            if (!(current > 0))
                return;
            next = scale * value / current;
        }
    }
    if (horizontal)
        setScaleX(next);
    else
        setScaleY(next);
}

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& mask)
{
    std::shared_ptr<DisplayObject> next = mask;
    if (next.get() == this)
        throw Error("An object cannot mask itself");
    if (next == m_mask)
        return;
    invalidateDrawing();
    if (m_mask)
        m_mask->m_maskedObject = nullptr;
    if (next && next->m_maskedObject) {
        next->m_maskedObject->m_mask.reset();
        next->m_maskedObject = nullptr;
    }
    m_mask = next;
    if (m_mask)
        m_mask->m_maskedObject = this;
}

geom::Matrix DisplayObject::maskToObjectMatrix() const
{
    if (!m_mask)
        return {};
    if (m_mask->m_parent)
        return geom::Matrix::product(m_mask->concatenatedMatrix(), concatenatedMatrix().inverted());
    // A mask off the display list sits in the masked object's parent space.
    return geom::Matrix::product(m_mask->m_matrix, m_matrix.inverted());
}

std::vector<std::shared_ptr<filters::BitmapFilter>> DisplayObject::filters() const
{
    std::vector<std::shared_ptr<filters::BitmapFilter>> out;
    out.reserve(m_filters.size());
    for (const auto& f : m_filters)
        out.push_back(f->clone());
    return out;
}

void DisplayObject::setFilters(const std::vector<std::shared_ptr<filters::BitmapFilter>>& list)
{
    std::vector<std::shared_ptr<filters::BitmapFilter>> copies;
    for (const auto& f : list)
        if (f)
            copies.push_back(f->clone());
    m_filters = std::move(copies);
    invalidateDrawing();
}

void DisplayObject::setBlendMode(const std::string& mode)
{
    if (!BlendMode::isKnown(mode))
        throw Error("Unknown blend mode \"" + mode + "\"");
    if (mode != m_blendMode)
        invalidateDrawing();
    m_blendMode = mode;
}

void DisplayObject::invalidateDrawing()
{
    bool fresh = m_renderFlags == 0;
    m_renderFlags |= DRAWING_CHANGED;
    // A mask is drawn as part of what it masks, with all it holds. Ancestors flagged already have all theirs
    // flagged, and what they mask too.
    for (DisplayObject* o = this;;) {
        if (o->m_maskedObject && !(o->m_maskedObject->m_renderFlags & DRAWING_CHANGED))
            o->m_maskedObject->invalidateDrawing();
        DisplayObject* up = o->m_parent;
        if (!up)
            break;
        if (fresh)
            up->noteChangedChild(o);
        if (up->m_renderFlags & CHANGED_BELOW)
            break;
        fresh = up->m_renderFlags == 0;
        up->m_renderFlags |= CHANGED_BELOW;
        o = up;
    }
}

void DisplayObject::noteChangedChild(const DisplayObject* child) const
{
    if (!m_quiet || m_quiet->record == 0)
        return;
    auto& changed = m_quiet->changed;
    changed.push_back(child);
    // Past this many the record walks all the children again anyway.
    if (changed.size() > m_quiet->quiet.size() / 2 + 16) {
        m_quiet->record = 0;
        m_quiet->quiet.clear();
        changed.clear();
    }
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->m_parent)
        top = top->m_parent;
    // Told by the run-time name: a failed cast of a deep class would compare every base.
    if (!top->classInfo().isA(Stage::staticClassInfo()))
        return nullptr;
    return static_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() const
{
    Stage* s = stage();
    if (!s)
        return nullptr;
    const DisplayObject* o = this;
    while (o->m_parent && o->m_parent != s)
        o = o->m_parent;
    return const_cast<DisplayObject*>(o);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const
{
    const geom::Matrix toStage = concatenatedMatrix();
    if (!shapeFlag) {
        auto b = boundsUnder(toStage, true);
        return b && b->contains(x, y);
    }
    if (!m_visible || !toStage.isInvertible())
        return false;
    const geom::Point local = toStage.inverted().transformPoint({x, y});
    return hitTestLocal(local.x, local.y);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    auto mine = boundsUnder(concatenatedMatrix(), true);
    auto theirs = other.boundsUnder(other.concatenatedMatrix(), true);
    return mine && theirs && mine->intersects(*theirs);
}

bool DisplayObject::hitTestLocal(double x, double y) const
{
    if (m_mask) {
        const geom::Matrix toMask = maskToObjectMatrix().inverted();
        const geom::Point p = toMask.transformPoint({x, y});
        if (!maskToObjectMatrix().isInvertible() || !m_mask->hitTestLocal(p.x, p.y))
            return false;
    }
    if (hitTestContent(x, y))
        return true;
    if (const auto* children = childList())
        for (auto it = children->rbegin(); it != children->rend(); ++it) {
            const auto& child = *it;
            if (!child->m_visible || child->m_maskedObject || !child->m_matrix.isInvertible())
                continue;
            const geom::Point p = child->m_matrix.inverted().transformPoint({x, y});
            if (child->hitTestLocal(p.x, p.y))
                return true;
        }
    return false;
}

core::Listener DisplayObject::addListener(
    const std::string& type, const core::Listener& listener, bool useCapture, int32_t priority, bool useWeakReference)
{
    core::Listener out = EventDispatcher::addListener(type, listener, useCapture, priority, useWeakReference);
    if (type == runtime::FrameSource::FRAME)
        updateFrameSubscription();
    return out;
}

void DisplayObject::removeListener(const std::string& type, const core::Listener& listener, bool useCapture)
{
    EventDispatcher::removeListener(type, listener, useCapture);
    if (type == runtime::FrameSource::FRAME)
        updateFrameSubscription();
}

void DisplayObject::removeAllEventListeners()
{
    EventDispatcher::removeAllEventListeners();
    updateFrameSubscription();
}

void DisplayObject::updateFrameSubscription()
{
    if (hasEventListener(runtime::FrameSource::FRAME)) {
        std::weak_ptr<DisplayObject> self = weak_from_this();
        if (!self.expired())
            runtime::FrameSource::subscribe(std::weak_ptr<core::IEventDispatcher>(self.lock()));
    } else {
        runtime::FrameSource::unsubscribe(this);
    }
}

}  // namespace platform::display
