/*
 * Draws a draggable handle for one control point and reports its drag as start, move and end
 * events. A press records the stage position and attaches move and release listeners to the stage,
 * so the drag goes on when the pointer leaves the handle; the release detaches them. Each sample
 * passes through send, which adds the displacement from the press and the position in the parent's
 * coordinates. The look comes from a styled image if there is one, otherwise from the point's
 * shape, colours and size, and hit testing follows the same choice.
 */
#include "TransformTool/Handles/TransformHandle.h"

#include "TransformTool/Events/TransformEvent.h"
#include "TransformTool/HandleShapeType.h"
#include "TransformTool/Types/FreeTransformTool.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/StyleManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TransformTool::Handles {

using Events::MoveEventProxy;
using Events::TransformEvent;
using platform::display::PointerEvent;

// The point must not be null: its size is read at once, and readStyles builds its style keys from
// the point's type, so m_controlPoint has to be set first.
TransformHandle::TransformHandle(const ControlPointPtr& point) : m_controlPoint(point)
{
    setWidth(point->shapeSize);
    setHeight(point->shapeSize);
    addEventListener(PointerEvent::POINTER_DOWN, this, &TransformHandle::onPointerDown);
    readStyles();
}

TransformHandle::~TransformHandle()
{
    // The stage's listeners are registered with this object and must not outlive it.
    stopListeningToStage();
}

void TransformHandle::setControlPoint(const ControlPointPtr& point)
{
    // Only the drawn look follows the new point; the size and any image remain those chosen at
    // construction.
    m_controlPoint = point;
    invalidateDisplayList();
}

void TransformHandle::readStyles()
{
    auto style = platform::ui::StyleManager::instance().getStyleDeclaration(STYLE_NAME);
    if (!style)
        return;
    // A point of type "tl" looks up "tl_up" and "tl_touch".
    m_upSource = style->getStyle(m_controlPoint->type + "_up").classFactory();
    m_touchSource = style->getStyle(m_controlPoint->type + "_touch").classFactory();
    // Without an up picture no image is made, even if a touch picture exists, and the handle is
    // drawn from its point.
    if (!m_upSource)
        return;
    m_image = std::make_shared<platform::ui::Image>();
    m_image->setSmooth(true);
    m_image->setWidth(IMAGE_SIZE);
    m_image->setHeight(IMAGE_SIZE);
    m_image->setSource(m_upSource);
    addChild(m_image);
}

void TransformHandle::updateDisplayList(double w, double h)
{
    const double half = w / 2;
    auto& g = graphics();
    g.clear();
    if (m_image) {
        m_center = platform::display::geom::Point(half, half);
        // Centres the image; one larger than the handle gets a negative offset and hangs over
        // evenly on both sides.
        m_image->move((w - IMAGE_SIZE) / 2, (h - IMAGE_SIZE) / 2);
        return;
    }
    m_center.reset();
    // Only a circle that was drawn sets the centre, so center() is empty for the other shapes.
    // drawLook stands first in the condition because it must run for every shape.
    if (drawLook(g, *m_controlPoint, w, h) && m_controlPoint->shapeType == HandleShapeType::CIRCLE)
        m_center = platform::display::geom::Point(half, half);
}

namespace {

// The opaque alphas and the even ratios of a gradient of n colours.
struct GradientStops {
    std::vector<double> alphas;
    std::vector<double> ratios;
};

// Builds the stops for each colour count once and keeps them, with the count as the index. The
// returned reference holds until a call with a larger count grows the vector, so use it at once.
const GradientStops& stopsOf(std::size_t n)
{
    static std::vector<GradientStops> made;
    while (made.size() <= n) {
        const std::size_t count = made.size();
        GradientStops stops{std::vector<double>(count, 1.0), {}};
        // Rounding down keeps ratios whole and within 255: three colours give 0, 127, 254 and four
        // give 0, 85, 170, 255. A single colour would divide by zero, hence the test.
        const double step = count > 1 ? std::floor(255.0 / static_cast<double>(count - 1)) : 0;
        for (std::size_t k = 0; k < count; ++k)
            stops.ratios.push_back(static_cast<double>(k) * step);
        made.push_back(std::move(stops));
    }
    return made[n];
}

}  // namespace

// Sets the line and fill for the shape that follows. With no colours no fill is begun, and endLook
// checks the same list so that begin and end stay paired.
void TransformHandle::beginLook(platform::display::Graphics& g, const ControlPoint& point, double w, double h,
    const platform::display::geom::Matrix* at, bool withLine)
{
    if (withLine)
        g.lineStyle(1, point.shapeBorderColor);
    const auto& colors = point.shapeFillColors;
    if (colors.size() == 1) {
        g.beginFill(colors.front());
    } else if (colors.size() >= 2) {
        const auto& stops = stopsOf(colors.size());
        platform::display::geom::Matrix box;
        // The quarter turn makes the colours run down the handle instead of across it. Adding the
        // placement matrix afterwards turns the gradient along with the shape.
        box.createGradientBox(w, h, M_PI / 2);
        if (at)
            box.concat(*at);
        g.beginGradientFill(platform::display::GradientFill::LINEAR, colors, stops.alphas, stops.ratios, box);
    }
}

bool TransformHandle::drawShape(platform::display::Graphics& g, const ControlPoint& point, double w, double h,
    const platform::display::geom::Matrix* at)
{
    using platform::display::geom::Point;
    const double half = w / 2;
    // A matrix that only translates does not count as turned, so the plain circle and rectangle
    // calls can still be used with an offset.
    const bool turned = at && (at->a != 1 || at->b != 0 || at->c != 0 || at->d != 1);
    const auto place = [&](double x, double y) { return at ? at->transformPoint(Point(x, y)) : Point(x, y); };
    if (point.shapeType == HandleShapeType::CIRCLE && turned) {
        // The pieces drawCircle makes about the handle's own centre, each mapped: a turned circle then
        // comes out as the turned handle draws it.
        constexpr int PIECES = 8;
        const double step = 2 * std::numbers::pi / PIECES;
        // A control point lies where the tangents at both ends of its piece meet, 1 / cos(22.5°) =
        // 1.082 radii out. For a width of 10 the path starts at (10, 5), with its first control at
        // (10, 7.07) and first anchor at (8.54, 8.54).
        const double reach = 1 / std::cos(step / 2);
        const Point start = place(2 * half, half);
        g.moveTo(start.x, start.y);
        for (int i = 0; i < PIECES; ++i) {
            const double mid = step * i + step / 2, end = step * (i + 1);
            const Point control = place(half + half * reach * std::cos(mid), half + half * reach * std::sin(mid));
            const Point anchor = place(half + half * std::cos(end), half + half * std::sin(end));
            g.curveTo(control.x, control.y, anchor.x, anchor.y);
        }
    } else if (point.shapeType == HandleShapeType::CIRCLE) {
        const Point c = place(half, half);
        g.drawCircle(c.x, c.y, half);
    } else if (point.shapeType == HandleShapeType::RECTANGLE && !turned) {
        g.drawRect(at ? at->tx : 0, at ? at->ty : 0, w, h);
    } else if (point.shapeType == HandleShapeType::RECTANGLE || point.shapeType == HandleShapeType::RHOMBUS) {
        const bool box = point.shapeType == HandleShapeType::RECTANGLE;
        // Corners run clockwise, from the top left for a rectangle and from the top middle for a
        // rhombus. Mapping each one keeps the outline right under any matrix.
        const Point corners[4] = {box ? place(0, 0) : place(half, 0), box ? place(w, 0) : place(w, h / 2),
            box ? place(w, h) : place(half, h), box ? place(0, h) : place(0, h / 2)};
        g.moveTo(corners[0].x, corners[0].y);
        for (int i = 1; i < 4; ++i)
            g.lineTo(corners[i].x, corners[i].y);
        g.lineTo(corners[0].x, corners[0].y);
    } else {
        // An unknown shape type draws nothing, and the caller learns it from the result.
        return false;
    }
    return true;
}

void TransformHandle::endLook(platform::display::Graphics& g, const ControlPoint& point)
{
    if (!point.shapeFillColors.empty())
        g.endFill();
}

bool TransformHandle::drawLook(platform::display::Graphics& g, const ControlPoint& point, double w, double h,
    const platform::display::geom::Matrix* at, bool withLine)
{
    beginLook(g, point, w, h, at, withLine);
    const bool drawn = drawShape(g, point, w, h, at);
    endLook(g, point);
    return drawn;
}

bool TransformHandle::hitTestContent(double x, double y) const
{
    constexpr double LINE = 0.5;  // half the outline
    const double w = width(), h = height();
    // From the point itself, so that a handle made under the pointer takes it before its first layout; an
    // image takes the pointer itself.
    const auto& type = m_controlPoint->shapeType;
    const HitShape shape = m_image ? HitShape::NONE
        : type == HandleShapeType::CIRCLE    ? HitShape::CIRCLE
        : type == HandleShapeType::RECTANGLE ? HitShape::RECTANGLE
        : type == HandleShapeType::RHOMBUS   ? HitShape::RHOMBUS
                                             : HitShape::NONE;
    // Rejects points beyond the bounding box widened by half the outline, before any distance is
    // worked out.
    if (shape == HitShape::NONE || x < -LINE || y < -LINE || x > w + LINE || y > h + LINE)
        return false;
    const double halfW = w / 2, halfH = h / 2;
    // Distance outside the shape's border, roughly in pixels (negative inside).
    double outside;
    if (shape == HitShape::CIRCLE) {
        // The radius comes from the width alone, as in drawShape. At width 10 the point (10.4, 5)
        // lies 0.4 outside and still hits.
        outside = std::hypot(x - halfW, y - halfW) - halfW;
    } else if (shape == HitShape::RECTANGLE) {
        outside = std::max(std::max(-x, x - w), std::max(-y, y - h));
    } else {
        // A flat rhombus has no area, and the division below needs both halves above zero.
        if (halfW <= 0 || halfH <= 0)
            return false;
        // The sum of the two fractions is 1 on the border, so d is 0 there. For a 10 by 10 rhombus
        // the corner (10, 10) gives d = 1, about 3.54 outside, and misses.
        const double d = std::abs(x - halfW) / halfW + std::abs(y - halfH) / halfH - 1;
        outside = d * std::min(halfW, halfH) / std::sqrt(2.0);
    }
    // A filled shape takes its whole inside; an unfilled one takes only a band along the outline,
    // so its middle lets the pointer through.
    return !m_controlPoint->shapeFillColors.empty() ? outside <= LINE : std::abs(outside) <= LINE;
}

// Start events go without a position and keep zeros. Otherwise dX and dY are in stage units while
// x and y are in the parent's: a press at (100, 50) and a sample at (112, 47) give 12 and -3,
// whatever the parent's scale.
void TransformHandle::send(const std::string& type, const Events::MoveEventProxyPtr& sample, bool withPosition)
{
    auto event = std::make_shared<TransformEvent>(type, m_controlPoint);
    event->moveEventProxy = sample;
    event->controlFlags = TransformEvent::flagsOf(*sample);
    if (withPosition) {
        event->dX = sample->stageX - m_pressX;
        event->dY = sample->stageY - m_pressY;
        const platform::display::geom::Point stagePoint(sample->stageX, sample->stageY);
        const auto local = parent() ? parent()->globalToLocal(stagePoint) : stagePoint;
        event->x = local.x;
        event->y = local.y;
    }
    dispatchEvent(event);
}

void TransformHandle::handleInteractionBegin(const Events::MoveEventProxyPtr& sample)
{
    // Must come before any move or end, since send measures the displacement from these values.
    m_pressX = sample->stageX;
    m_pressY = sample->stageY;
    send(TransformEvent::ON_INTERACTION_START, sample, false);
}

void TransformHandle::handleInteraction(const Events::MoveEventProxyPtr& sample)
{
    send(TransformEvent::ON_INTERACTION, sample, true);
}

void TransformHandle::handleInteractionEnd(const Events::MoveEventProxyPtr& sample)
{
    send(TransformEvent::ON_INTERACTION_END, sample, true);
}

void TransformHandle::setSnapToGridWhenIsCreated(bool value)
{
    m_snapToGridWhenIsCreated = value;
    if (!value)
        return;
    // A handle created during a drag never gets the press itself, so it waits on the stage for the
    // release. If it is not on a stage yet, the listening starts once it enters one.
    if (stage())
        listenToStage(stage());
    else
        addEventListener(DisplayObject::ENTERED_STAGE, this, &TransformHandle::onEnteredStage);
}

void TransformHandle::onEnteredStage(platform::core::Event&)
{
    // One entry is enough; later moves between parents must not attach the listeners again.
    removeEventListener(DisplayObject::ENTERED_STAGE, this, &TransformHandle::onEnteredStage);
    if (stage())
        listenToStage(stage());
}

void TransformHandle::listenToStage(platform::display::Stage* stage)
{
    // Detaching first keeps the handle on at most one stage at a time.
    stopListeningToStage();
    // Remembered separately because stage() is null once the handle is removed, yet the listeners
    // must still be taken off. The weak reference does not keep the stage alive.
    m_stage = stage->shared_from_this();
    stage->addEventListener(PointerEvent::POINTER_MOVE, this, &TransformHandle::onStageMove);
    stage->addEventListener(PointerEvent::POINTER_UP, this, &TransformHandle::onStageUp);
}

void TransformHandle::stopListeningToStage()
{
    if (auto stage = m_stage.lock()) {
        stage->removeEventListener(PointerEvent::POINTER_MOVE, this, &TransformHandle::onStageMove);
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &TransformHandle::onStageUp);
    }
    m_stage.reset();
}

void TransformHandle::onPointerDown(platform::core::Event& event)
{
    if (m_image && m_touchSource)
        m_image->setSource(m_touchSource);
    // The press is recorded before the stage listeners are attached, so the first move already
    // finds a valid start.
    handleInteractionBegin(MoveEventProxy::createFromDescriptor(static_cast<PointerEvent&>(event)));
    if (stage())
        listenToStage(stage());
}

void TransformHandle::onStageMove(platform::core::Event& event)
{
    if (std::isnan(m_pressX))
        return;  // only waiting for the release after creation
    // The handle was removed during the drag: listening stops and no end event is sent.
    if (!stage()) {
        stopListeningToStage();
        return;
    }
    handleInteraction(MoveEventProxy::createFromDescriptor(static_cast<PointerEvent&>(event)));
}

void TransformHandle::onStageUp(platform::core::Event& event)
{
    // Restores the normal picture before the early returns, so each way out leaves the image
    // unpressed.
    if (m_image && m_upSource)
        m_image->setSource(m_upSource);
    if (!stage()) {
        stopListeningToStage();
        return;
    }
    auto sample = MoveEventProxy::createFromDescriptor(static_cast<PointerEvent&>(event));
    // Detached before the end event goes out, so whatever its listeners do, this handle no longer
    // reacts to the stage.
    stopListeningToStage();
    if (std::isnan(m_pressX)) {
        // No press was recorded, so this release ends the creation drag. Only a handle inside a
        // FreeTransformTool reports it; the cast also yields null when there is no parent.
        if (dynamic_cast<Types::FreeTransformTool*>(parent()))
            send(TransformEvent::ON_INTERACTION_END, sample, true);
        return;
    }
    handleInteractionEnd(sample);
}

void TransformHandle::drawFocus(bool isFocused)
{
    FocusableComponent::drawFocus(isFocused);
    if (isFocused)
        return;
    // The indicator is obtained from the focus manager, not owned here, so a rotation given to it
    // is cleared when this handle loses focus. Both the manager and its indicator may be absent.
    if (auto* manager = platform::ui::FocusManager::getFocusManager(this))
        if (manager->focusIndicator())
            manager->focusIndicator()->setRotation(0);
}

}  // namespace TransformTool::Handles
